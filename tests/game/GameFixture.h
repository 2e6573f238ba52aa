#pragma once
// Starts the whole game on the bundled sample data, as the phone would, in a
// fresh writable folder; tears the game's singletons down afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/config/SystemConfig.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/testing/EngineReset.h"
#include "engine/testing/Frames.h"
#include "engine/testing/TempFolders.h"
#include "flow/GameWorld.h"
#include "game/AppDelegate.h"
#include "game/cvMireva.h"
#include "peer/GameServerPeer.h"

class kxPlayer;

// The frame of a generic result (message 1000) of the request (msgCmd, subCmd).
std::string resultFrame(int msgCmd, int subCmd, int code, int append1 = 0);

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::testing::resetEngine();
        eng::FileUtils::getInstance()->setResourceRoot(GAME_ASSETS_DIR);
    }
    void TearDown() override {
        app.reset();
        GameTestTeardown();
        eng::testing::resetEngine();
        eng::FileUtils::getInstance()->setResourceRoot(folders.resourceRoot());
    }
    void launch() {
        app = std::make_unique<AppDelegate>();
        ASSERT_TRUE(app->launch());
    }
    // Runs one frame; answers whether it ran.
    bool frame(float dt = 1.0f / 45.0f) { return eng::Director::getInstance()->mainLoop(dt); }
    // Frames (each leaving the network a millisecond) until `done`, at most
    // `most`; answers whether it came.
    bool framesUntil(const std::function<bool()>& done, int most = 2000);

    // Opens a screen by its class name, from its registered layout or, for a
    // class without one, from its loader; null when it cannot be made.
    static eng::Node* openScreen(const char* className);
    // The open screen of that class name among the UI layer's children, or null.
    static eng::Node* findScreen(const std::string& className);
    // The texts of the toasts on screen, oldest first.
    static std::vector<std::string> toasts();
    // What the settings file holds now (empty when there is none).
    static std::string settingsFile();
    // The server's progress record of a chapter not won yet, which a request
    // of its battle needs.
    static void recordChapter(int chapterId);
    // The login and game server addresses of the selected server (1): a
    // test's peer.
    static void useServer(const char* host, int port);

    // The game's singletons that a later test must not inherit.
    static void GameTestTeardown();

    eng::testing::TempFolders folders;  // the writable folder; the resources come from assets/
    std::unique_ptr<AppDelegate> app;
};

// The game started at its login screen, the settings loaded, its servers a
// loopback peer that answers what a test tells it.
class GameAtLoginTest : public GameTest {
protected:
    void SetUp() override;

    testpeer::GameServerPeer peer;
};

// The game started and in its login stage, with a logged-in player of role 321.
class GameWithPlayerTest : public GameTest {
protected:
    static constexpr int kRoleId = 321;
    void SetUp() override;

    kxPlayer* player = nullptr;
};
