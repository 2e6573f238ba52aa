#pragma once
// The scene of the roads end to end: the game launched against a loopback
// test server started in the process (with the starter team unless a road
// sets its own options), the headless player who takes the player's part
// at the account screens, frames that keep real time while a request waits
// behind the loading mask, and the server's log.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "GameFixture.h"
#include "HeadlessPlayer.h"
#include "TestServer.h"
#include "base/config/GameStore.h"
#include "ui/kxLoadingControl.h"

class RoadTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        testserver::TestServerOptions options;
        options.dataFolder = GAME_ASSETS_DIR;
        options.starterTeam = {1002, 1003, 1004};
        serverOptions(options);
        options.log = [this](const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex);
            serverLog.push_back(line);
        };
        server = std::make_unique<testserver::TestServer>(options);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        start();
    }
    // A road's own server settings, over the defaults above.
    virtual void serverOptions([[maybe_unused]] testserver::TestServerOptions& options) {}
    // Launches the game (again, on the same writable folder), pointed at the server.
    virtual void start() {
        launch();
        // The settings are loaded once per process: read this run's store.
        GameStore::GetInst()->LoadRMS();
        HeadlessPlayer::PointAt(server->Host(), server->LoginPort(), server->Host(), server->GamePort());
    }
    void TearDown() override {
        GameTest::TearDown();
        if (server) server->Stop();
    }

    // Frames until `done`. Each frame leaves the server a millisecond (a
    // loaded machine answers late; a request behind the loading mask two),
    // so a count of frames is also a least time for the answers to come.
    template <class Done>
    bool runUntil(Done done, int maxFrames) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int i = 0; i < maxFrames && std::chrono::steady_clock::now() < deadline; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kxLoadingControl::_mStaticLdgCtl ? 2 : 1));
            if (!frame()) return false;
            if (player) player->AfterFrame(static_cast<unsigned long>(i));
            if (done()) return true;
        }
        return false;
    }
    // The first server log line holding `part`, or an empty text.
    std::string serverLine(const std::string& part) {
        std::lock_guard<std::mutex> lock(logMutex);
        for (const std::string& line : serverLog) {
            if (line.find(part) != std::string::npos) return line;
        }
        return std::string();
    }
    bool serverSaid(const std::string& part) { return !serverLine(part).empty(); }
    // Whether the server logs `part` within `wait` (its own threads write the log).
    bool serverLogged(const std::string& part, std::chrono::milliseconds wait = std::chrono::milliseconds(3000)) {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (std::chrono::steady_clock::now() < deadline) {
            if (serverSaid(part)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    int serverSaidTimes(const std::string& part) {
        std::lock_guard<std::mutex> lock(logMutex);
        int times = 0;
        for (const std::string& line : serverLog) times += line.find(part) != std::string::npos ? 1 : 0;
        return times;
    }

    std::unique_ptr<testserver::TestServer> server;
    std::unique_ptr<HeadlessPlayer> player;
    std::mutex logMutex;
    std::vector<std::string> serverLog;
};
