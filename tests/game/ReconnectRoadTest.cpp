// A connection the server closes, end to end: the real client, logged in by
// quick start and played on from the home screen by the headless session,
// against the real loopback test server, which closes every connection while
// the client is loading a battle, fighting it, or on the home screen. The
// client goes back to the login stage without its player; the same account
// logs in again and selects the same role: one player, one copy of each pet,
// the role list of this login only.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "HeadlessSession.h"
#include "RoadFixture.h"
#include "core/cvLoginSys.h"
#include "engine/Array.h"
#include "engine/Integer.h"
#include "flow/GameStage.h"
#include "network/kxMsgMgr.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/kxLoadingControl.h"

namespace {

struct LostIn {
    const char* name;
    int stage;  // the stage the client is in when the server closes the connection
};

void PrintTo(const LostIn& lost, std::ostream* out) { *out << lost.name; }

class ReconnectRoadTest : public RoadTest, public ::testing::WithParamInterface<LostIn> {
protected:
    void serverOptions(testserver::TestServerOptions& options) override {
        options.gamePort = 0;  // the client switches from the login server to the game server
    }
    // Frames, each followed by the player's and the session's turn, until
    // `done`; each frame leaves the server a millisecond or two.
    bool play(const std::function<bool()>& done, int maxFrames, HeadlessSession* session = nullptr) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int i = 0; i < maxFrames && std::chrono::steady_clock::now() < deadline; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kxLoadingControl::_mStaticLdgCtl ? 2 : 1));
            if (!frame()) return false;
            ++frames;
            if (player) player->AfterFrame(frames);
            if (session && player && player->ReachedMainScene()) session->AfterFrame(frames);
            if (done()) return true;
        }
        return false;
    }
    void quickStart() {
        player = std::make_unique<HeadlessPlayer>(HeadlessPlayer::Road::QuickStart, "", "", [](const std::string&) {});
    }
    static kxPlayer* owner() { return kxActorMgr::GetInst()->getOwnerPlayer(); }
    // The instance ids of the owner's pets, sorted (a doubled pet shows twice).
    static std::vector<int> petIds() {
        std::vector<int> ids;
        for (eng::Ref* r : *owner()->getPetsArray()) ids.push_back(static_cast<cvPet*>(r)->getPetThisId());
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static std::vector<int> roleList() {
        std::vector<int> ids;
        if (!cvLoginSys::mRoleList) return ids;
        for (eng::Ref* r : *cvLoginSys::mRoleList) ids.push_back(static_cast<eng::Integer*>(r)->getValue());
        return ids;
    }

    unsigned long frames = 0;
};

TEST_P(ReconnectRoadTest, TheSameRoleAfterALostConnectionHasOnePlayerAndEachPetOnce) {
    const LostIn lost = GetParam();
    quickStart();
    ASSERT_TRUE(play([] { return GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE); }, 2000));
    ASSERT_NE(owner(), nullptr);
    const int roleId = owner()->getRoleId();
    const std::vector<int> pets = petIds();
    ASSERT_EQ(pets.size(), 4u) << "the chosen pet and the starter team";
    ASSERT_EQ(roleList(), std::vector<int>{}) << "a new account's role list is empty";

    // On from the home screen by taps, to the stage the connection is lost in.
    HeadlessSession session([](const std::string&) {});
    const int stage = lost.stage;
    ASSERT_TRUE(play(
        [&session, stage] {
            const bool battling = stage != GAME_STAGE_MAIN_BATTLE || GameWorld::GetInst()->GetBattleEngine();
            return (GameWorld::IsBeInStage(stage) && battling) || session.Failed();
        },
        3000, stage == GAME_STAGE_MAIN_SCENE ? nullptr : &session));
    ASSERT_FALSE(session.Failed()) << session.FailedStep();
    if (stage == GAME_STAGE_MAIN_BATTLE) {
        play([] { return false; }, 45, &session);  // a second of the battle
        ASSERT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_MAIN_BATTLE));
    }

    server->CloseConnections();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (GameWorld::GetInst()->GetRequestedStage() != GAME_STAGE_LOGIN &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(GameWorld::GetInst()->GetRequestedStage(), GAME_STAGE_LOGIN);
    ASSERT_TRUE(play([] { return GameWorld::IsBeInStage(GAME_STAGE_LOGIN); }, 5));
    EXPECT_EQ(kxActorMgr::GetInst()->GetPlayerListSize(), 0) << "the way back to login ends the player";

    // The same account (the stored quick-start one) and the same role.
    quickStart();
    ASSERT_TRUE(play([] { return GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE); }, 2000));
    EXPECT_EQ(kxActorMgr::GetInst()->GetPlayerListSize(), 1);
    ASSERT_NE(owner(), nullptr);
    EXPECT_EQ(owner()->getRoleId(), roleId);
    EXPECT_EQ(petIds(), pets);
    EXPECT_EQ(owner()->GetFormationPetsCount(), 4);
    EXPECT_EQ(roleList(), std::vector<int>{roleId});
    EXPECT_EQ(serverSaidTimes("recv 1022"), 2);
    EXPECT_EQ(serverSaidTimes("recv 1026"), 2);
}

INSTANTIATE_TEST_SUITE_P(ClosedByTheServer, ReconnectRoadTest,
                         ::testing::Values(LostIn{"Loading", GAME_STAGE_LOADING},
                                           LostIn{"Battle", GAME_STAGE_MAIN_BATTLE},
                                           LostIn{"MainScene", GAME_STAGE_MAIN_SCENE}),
                         [](const ::testing::TestParamInfo<LostIn>& info) { return std::string(info.param.name); });


// The same loss while the app is in the background: it comes back to the
// login stage without the player, from a battle and from the loading stage.
class BackgroundReconnectRoadTest : public ReconnectRoadTest {
protected:
    // Logged in by quick start, then on from the home screen by taps until
    // the client is in `stage` (a second into the battle for the battle).
    void reach(int stage, HeadlessSession& session) {
        quickStart();
        ASSERT_TRUE(play([] { return GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE); }, 2000));
        ASSERT_NE(owner(), nullptr);
        ASSERT_TRUE(play(
            [&session, stage] {
                const bool battling = stage != GAME_STAGE_MAIN_BATTLE || GameWorld::GetInst()->GetBattleEngine();
                return (GameWorld::IsBeInStage(stage) && battling) || session.Failed();
            },
            3000, &session));
        ASSERT_FALSE(session.Failed()) << session.FailedStep();
        if (stage == GAME_STAGE_MAIN_BATTLE) {
            play([] { return false; }, 45, &session);
            ASSERT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_MAIN_BATTLE));
        }
    }
};

TEST_P(BackgroundReconnectRoadTest, AConnectionLostInTheBackgroundLeavesNoPlayerAtTheLoginStage) {
    HeadlessSession session([](const std::string&) {});
    ASSERT_NO_FATAL_FAILURE(reach(GetParam().stage, session));

    app->applicationDidEnterBackground();
    server->CloseConnections();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (kxMsgMgr::IsServerConect() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(kxMsgMgr::IsServerConect());
    app->applicationWillEnterForeground();
    ASSERT_TRUE(play([] { return GameWorld::IsBeInStage(GAME_STAGE_LOGIN); }, 5));
    EXPECT_EQ(kxActorMgr::GetInst()->GetPlayerListSize(), 0) << "the way back to login ends the player";
    EXPECT_EQ(GameWorld::GetInst()->GetBattleEngine(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(ClosedInTheBackground, BackgroundReconnectRoadTest,
                         ::testing::Values(LostIn{"Loading", GAME_STAGE_LOADING},
                                           LostIn{"Battle", GAME_STAGE_MAIN_BATTLE}),
                         [](const ::testing::TestParamInfo<LostIn>& info) { return std::string(info.param.name); });

}  // namespace
