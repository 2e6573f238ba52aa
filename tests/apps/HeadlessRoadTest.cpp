// The headless program on the login road against the loopback test server:
// --quick-start goes to the main scene and prints each stage, message and
// step; a second run logs into the account the first made; --account takes
// its password from the environment and never prints it; --play-session goes
// on from the home screen to a stage battle and the shop, and fails when a
// step does not happen.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "HeadlessProgram.h"
#include "TestServer.h"
#include "engine/testing/TempFolders.h"

namespace {

constexpr const char* kDigest = "e52d98c459819a11775936d8dfbb7929";  // "secret1"

using headlesstest::contains;
using headlesstest::run;

// The position of `part` after `from`, npos when absent.
size_t after(const std::string& text, const std::string& part, size_t from) {
    return from == std::string::npos ? from : text.find(part, from);
}

class HeadlessRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        testserver::TestServerOptions options;
        options.dataFolder = GAME_ASSETS_DIR;
        options.gamePort = 0;
        options.log = [](const std::string&) {};
        server = std::make_unique<testserver::TestServer>(options);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
    }
    void TearDown() override {
        server->Stop();
        if (teamServer) teamServer->Stop();
    }

    // A server whose new roles get the starter team, so that a stage battle
    // can be won; each line of its log goes to `onLog` too (its own thread).
    void startTeamServer(std::function<void(const std::string&)> onLog = nullptr) {
        testserver::TestServerOptions options;
        options.dataFolder = GAME_ASSETS_DIR;
        options.gamePort = 0;
        options.starterTeam = {1002, 1003, 1004};
        options.log = [onLog](const std::string& line) {
            if (onLog) onLog(line);
        };
        teamServer = std::make_unique<testserver::TestServer>(options);
        std::string error;
        ASSERT_TRUE(teamServer->Start(error)) << error;
    }

    static std::string serversOf(const testserver::TestServer& peer) {
        return "--server 127.0.0.1:" + std::to_string(peer.LoginPort()) + " --game-server 127.0.0.1:" +
               std::to_string(peer.GamePort());
    }
    std::string servers() const { return serversOf(*server); }
    std::string writable() const { return "--writable " + folders.writable(); }

    std::unique_ptr<testserver::TestServer> server;
    std::unique_ptr<testserver::TestServer> teamServer;
    eng::testing::TempFolders folders;
};

TEST_F(HeadlessRoadTest, AQuickStartGoesToTheMainSceneAndASecondRunLogsIntoItsAccount) {
    int status = -1;
    const std::string first = run("--quick-start " + writable() + " " + servers(), status);
    ASSERT_EQ(status, 0) << first;
    // The road in order: each step, message and stage.
    size_t at = first.find("frame 1: stage 0 -> 1 (login)");
    for (const char* step : {"player: taps the login screen's login button", "player: taps the account form's quick-start button",
                              "sent 1033 CltRegisterQue", "received 1000 CltInfoResult",
                             "sent 1020 CltAskLoginQue", "received 1021 CltAskLoginRep", "sent 1022 CltGetRoleQue",
                             "received 1023 CltGetRoleRep", "screen opened cvInputNameLayer",
                             "player: reads the story dialog's line 27 and taps its next button",
                             "screen closed cvDialogCreater", "player: takes the role name",
                             "sent 1024 CltCreateRole", "received 1025 CltCreateRoleRep", "Close oldIp",
                             "sent 1026 CltRoleLoginQue", "received 1027 CltRoleInfo",
                             "screen opened cvCreateActorLayer",
                             "player: reads the story dialog's line 105001 and taps its next button",
                             "player: reads the story dialog's line 105002 and taps its next button",
                             "screen closed cvDialogCreater", "player: taps the first pet (100) and enter", "sent 1040 CltPetQue",
                             "received 1041 CltPetUpdate", "stage 1 -> 10 (main scene)",
                             "screen opened cvBaseMainViewLayer", "sent 1001 heartbeat", "sent 1001 heartbeat",
                             "main scene reached and kept for 32 seconds of game time"}) {
        at = after(first, step, at);
        EXPECT_NE(at, std::string::npos) << step << "\n" << first;
    }
    // The bundled data holds every record and picture of the road.
    EXPECT_FALSE(contains(first, "[ERROR]")) << first;
    // The first run finds no settings; the second reads those the first saved.
    const std::string settings = folders.writable() + "UserDefault.xml";
    EXPECT_TRUE(contains(first, "[INFO] start-up: settings not read: no file " + settings + " yet")) << first;

    const std::string second = run("--quick-start " + writable() + " " + servers(), status);
    ASSERT_EQ(status, 0) << second;
    EXPECT_TRUE(contains(second, "[INFO] start-up: settings loaded: " + settings)) << second;
    EXPECT_TRUE(contains(second, "sent 1020 CltAskLoginQue"));
    EXPECT_FALSE(contains(second, "CltRegisterQue"));
    EXPECT_FALSE(contains(second, "CltCreateRole"));
    EXPECT_TRUE(contains(second, "received 1040 CltPet "));
    EXPECT_TRUE(contains(second, "stage 1 -> 10 (main scene)"));
}

TEST_F(HeadlessRoadTest, AnAccountTakesItsPasswordFromTheEnvironmentAndNeverPrintsIt) {
    int status = -1;
    std::string out = run("--account alice " + writable() + " " + servers(), status);
    EXPECT_NE(status, 0);
    EXPECT_TRUE(contains(out, "PETCARD_PASSWORD")) << out;

    // An account the server does not know: its result text, and no main scene.
    out = run("--account alice --frames 200 " + writable() + " " + servers(), status, "PETCARD_PASSWORD=secret1");
    EXPECT_NE(status, 0);
    EXPECT_TRUE(contains(out, "player: types the account alice")) << out;
    EXPECT_TRUE(contains(out, "received 1000 CltInfoResult")) << out;
    EXPECT_TRUE(contains(out, "toast \"")) << out;
    EXPECT_TRUE(contains(out, "the main scene was not reached")) << out;
    EXPECT_FALSE(contains(out, "secret1"));
    EXPECT_FALSE(contains(out, kDigest));
}

// From the home screen by taps to a won stage battle with an ultimate from
// the HUD, back to the home screen and a free draw in the shop: every step
// printed, in order, then the stay on the home screen for the seconds asked,
// here of real time.
TEST_F(HeadlessRoadTest, APlayedSessionWinsAStageBattleWithAnUltimateAndDrawsInTheShop) {
    ASSERT_NO_FATAL_FAILURE(startTeamServer());
    int status = -1;
    const std::string out =
        run("--quick-start --play-session --home-seconds 1 --real-time " + writable() + " " + serversOf(*teamServer),
            status);
    ASSERT_EQ(status, 0) << out;
    size_t at = out.find("stage 1 -> 10 (main scene)");
    for (const char* step : {"player: taps the home screen's battle button", "screen opened kxWorldMapLayer",
                             "player: taps world 1000 on the world map", "screen opened cvZoneMapLayer",
                             "player: picks chapter 10111", "screen opened cvCardLayoutLayer",
                             "player: sees 4 pets in the formation and taps its auto-formation button",
                             "sent 1061 CltBattleQue", "player: closes the formation with", "screen closed cvCardLayoutLayer",
                             "player: taps the fight button of chapter 10111", "stage 10 -> 9 (loading)",
                             "stage 9 -> 11 (main battle)", "screen opened cvBattleMainLayer",
                             "player: drags the ultimate of", "player: sees the ultimate cast",
                             "player: taps the next-round button after round 1",
                             "player: taps the next-round button after round 2", "received 1062 CltBattleLoot",
                             "screen opened cvSuccessLayer", "player: reads the victory screen (",
                             "stage 11 -> 10 (main scene)", "player: closes the zone map", "player: closes the world map",
                             "player: taps the home screen's store button", "screen opened cvStore40Layer",
                             "player: taps the shop's summon tab", "player: taps the ordinary single draw",
                             "sent 1131 CltLotteryQue", "screen opened cvChouKaLayer", "player: sees the drawn card",
                             "screen closed cvChouKaLayer", "player: closes the shop", "screen closed cvStore40Layer",
                             "session played: stage battle of chapter 10111 won with",
                             "main scene reached and kept for 1 second of real time"}) {
        at = after(out, step, at);
        EXPECT_NE(at, std::string::npos) << step << "\n" << out;
    }
    EXPECT_FALSE(contains(out, "headless: the session"));
    // The bundled data holds every record, sheet and picture of the session.
    EXPECT_FALSE(contains(out, "[ERROR]")) << out;
}

// The server goes away when the draw is asked for: the draw never comes,
// the session says which step did not happen, and the exit status is 1.
TEST_F(HeadlessRoadTest, ASessionStepThatDoesNotHappenEndsTheProgramWithStatusOne) {
    std::atomic<bool> closed{false};
    ASSERT_NO_FATAL_FAILURE(startTeamServer([this, &closed](const std::string& line) {
        if (line.find("recv 1131") != std::string::npos && !closed.exchange(true)) teamServer->CloseConnections();
    }));
    int status = -1;
    const std::string out = run("--quick-start --play-session " + writable() + " " + serversOf(*teamServer), status);
    ASSERT_TRUE(WIFEXITED(status)) << out;
    EXPECT_EQ(WEXITSTATUS(status), 1) << out;
    EXPECT_TRUE(contains(out, "player: taps the ordinary single draw")) << out;
    EXPECT_TRUE(contains(out, "headless: the session stopped: a free draw: the game went back to the login stage"))
        << out;
    EXPECT_FALSE(contains(out, "session played:"));
    EXPECT_FALSE(contains(out, "main scene reached and kept"));
}

TEST(HeadlessOptions, AServerAddressNeedsAHostAndAPort) {
    for (const char* bad : {"--server 127.0.0.1", "--server :8020", "--server 127.0.0.1:0",
                            "--server 127.0.0.1:70000", "--game-server 127.0.0.1:8001",
                            "--quick-start --account bob", "--play-session", "--quick-start --home-seconds x"}) {
        int status = -1;
        const std::string out = run(bad, status);
        EXPECT_NE(status, 0) << bad;
        EXPECT_TRUE(contains(out, "headless: ")) << bad << ": " << out;
    }
}

}  // namespace
