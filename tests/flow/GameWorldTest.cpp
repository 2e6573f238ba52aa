/*
 * Runs the game world frame by frame and checks which calls it makes to the layers above, and in
 * what order. A stage change is only requested at first; the next Update pumps the network,
 * carries out at most one change (leave, close the screens, enter), updates the stage and cleans
 * up touches. One recorder serves as the game's services and as all five ports, so calls to
 * different layers keep their relative order. Tests reach a starting stage, clear the record and
 * then judge the frames that follow. The others cover battle stepping, layers waiting to be
 * opened, the pending message box and the caches.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ai/BattleEngine.h"
#include "ai/BattleHost.h"
#include "ai/Loader.h"
#include "ai/Monster.h"
#include "base/config/SystemConfig.h"
#include "engine/Integer.h"
#include "engine/Node.h"
#include "engine/Point.h"
#include "engine/testing/EngineReset.h"
#include "engine/testing/ScopedPort.h"
#include "flow/GameWorld.h"
#include "flow/GameWorldActorsPort.h"
#include "flow/GameWorldBattlePort.h"
#include "flow/GameWorldMapPort.h"
#include "flow/GameWorldNetworkPort.h"
#include "flow/GameWorldScreensPort.h"
#include "flow/GameWorldServices.h"

namespace {

// Records the length of each battle step: the engine hands it to the
// ultimate order line on every step.
class StepRecordingHost : public ai::BattleHost {
public:
    // Registration is global and holds one host, so the object has to exist before the battle is
    // stepped.
    StepRecordingHost() { ai::BattleHost::Register(this); }
    // Unregistering here keeps the battle code from calling a host that has gone out of scope.
    ~StepRecordingHost() override { ai::BattleHost::Register(nullptr); }
    void UpdateBattleMainUltimateOrderLine(int ms) override { steps.push_back(ms); }
    std::vector<int> steps;
};

// Records what the game world asks of the layers above it: the game's
// services and the game core's, the UI framework's, the zone map's, the
// actors' and the battle view's ports, in one list.
class RecordingServices : public GameWorldServices,
                          public GameWorldNetworkPort,
                          public GameWorldScreensPort,
                          public GameWorldMapPort,
                          public GameWorldActorsPort,
                          public GameWorldBattlePort {
public:
    std::vector<std::string> calls;
    // Runs inside the network pump, after the call is recorded, so a test can request a stage at
    // the moment a network reply would.
    std::function<void()> onPump;
    // Runs inside a stage step with its stage and step, for requests made while a change is being
    // carried out.
    std::function<void(int, int)> onStep;
    // The answer to ShowMessageBox; false acts as if another box were still open.
    bool messageBoxFree = true;

    void PumpNetwork(float) override {
        calls.push_back("pump");
        if (onPump) onPump();
    }
    void ExecuteGameStage(int stage, int step, float) override {
        // The step is used as an index, so it has to be 0, 1 or 2. Stage 1 with step 0 is recorded
        // as "enter 1".
        static const char* kSteps[] = {"enter", "update", "leave"};
        calls.push_back(std::string(kSteps[step]) + " " + std::to_string(stage));
        if (onStep) onStep(stage, step);
    }
    void CloseAllScreens() override { calls.push_back("close all"); }
    bool ShowMessageBox(const std::string& text, const std::string& title) override {
        // A refused attempt is recorded too, marked "busy", so it can be told from a box that was
        // shown.
        calls.push_back("box '" + text + "' '" + title + "'" + (messageBoxFree ? "" : " busy"));
        return messageBoxFree;
    }
    void CleanupTouchPos() override { calls.push_back("touch"); }
    void OpenScreen(const std::string& name) override { calls.push_back("open " + name); }
    void OpenZoneMap(int world) override { calls.push_back("zone " + std::to_string(world)); }
    void CleanupAllPlayers() override { calls.push_back("players"); }
    void CleanupBattleActors() override { calls.push_back("battle actors"); }
    void UpdateBattleObjectActivity(float) override { calls.push_back("activity"); }
    void UpdateViewpointCenter(const eng::Point&) override { calls.push_back("camera"); }

    // The stage calls of the recorded frames, without pump and touch.
    std::vector<std::string> stageCalls() const {
        std::vector<std::string> out;
        for (const auto& c : calls) {
            // Only the two calls that frame every update are dropped. Message boxes, player
            // removal and the closing of screens stay in the result.
            if (c != "pump" && c != "touch") out.push_back(c);
        }
        return out;
    }
};

class GameWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters: the world reads the frame size when it is constructed, so the engine
        // is reset and the old instance dropped before GetInst builds a new one. The ports are
        // fixture members and are already in place by now.
        eng::testing::resetEngine();
        GameWorld::DeleteInst();
        GameWorld::SetServices(&services);
        world = GameWorld::GetInst();
    }
    void TearDown() override {
        // The world goes first, while the services it may call are still registered. The services
        // pointer is then cleared, because it points into this fixture, which is about to be
        // destroyed.
        GameWorld::DeleteInst();
        GameWorld::SetServices(nullptr);
        eng::testing::resetEngine();
    }
    using V = std::vector<std::string>;
    // Declared before the ports that take its address: members are destroyed in reverse order, so
    // the ports are gone before the object they point to.
    RecordingServices services;
    eng::testing::ScopedPort<GameWorldNetworkPort> networkPort{&services};
    eng::testing::ScopedPort<GameWorldScreensPort> screensPort{&services};
    eng::testing::ScopedPort<GameWorldMapPort> mapPort{&services};
    eng::testing::ScopedPort<GameWorldActorsPort> actorsPort{&services};
    eng::testing::ScopedPort<GameWorldBattlePort> battlePort{&services};
    // Dangles once a test calls DeleteInst, so such a test has to fetch the instance again.
    GameWorld* world = nullptr;
};

TEST_F(GameWorldTest, StartsInNoStageAndTheFirstFrameEntersTheRequestedOne) {
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_NONE));
    EXPECT_EQ(world->getBattleMode(), BATTLE_MODE_PVE);
    GameWorld::ChangeToStage(GAME_STAGE_LOGIN);
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_NONE));  // only requested
    world->Update(1.0f / 45);
    // There is no leave call, since no stage was current, and the new stage gets its first update
    // in the frame that enters it.
    EXPECT_EQ(services.calls, (V{"pump", "close all", "enter 1", "update 1", "touch"}));
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOGIN));
    EXPECT_EQ(world->GetPreviousStage(), GAME_STAGE_NONE);
}

TEST_F(GameWorldTest, AChangeLeavesClosesEveryScreenThenEnters) {
    GameWorld::ChangeToStage(GAME_STAGE_LOGIN);
    world->Update(0.02f);
    services.calls.clear();
    GameWorld::ChangeToStage(GAME_STAGE_MAIN_SCENE);
    world->Update(0.02f);
    // Screens opened by the leave step are closed too: the close comes after it.
    EXPECT_EQ(services.stageCalls(), (V{"leave 1", "close all", "enter 10", "update 10"}));
    EXPECT_EQ(world->GetPreviousStage(), GAME_STAGE_LOGIN);
}

TEST_F(GameWorldTest, RequestFromTheNetworkPumpIsEnteredInTheSameFrame) {
    GameWorld::ChangeToStage(GAME_STAGE_LOGIN);
    world->Update(0.02f);
    services.calls.clear();
    // The pump runs before the stage check within Update, which is why this request does not wait
    // a frame.
    services.onPump = [] { GameWorld::ChangeToStage(GAME_STAGE_ROLE_LIST); };
    world->Update(0.02f);
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_ROLE_LIST));
}

TEST_F(GameWorldTest, RequestFromAStageStepWaitsForTheNextFrame) {
    GameWorld::ChangeToStage(GAME_STAGE_LOGIN);
    // The request arrives when this frame's change has already been taken, so it stays pending. It
    // is limited to the enter step, which runs once per visit, so later login steps cannot repeat
    // it.
    services.onStep = [](int stage, int step) {
        if (stage == GAME_STAGE_LOGIN && step == GAME_STAGE_STEP_ENTER) GameWorld::ChangeToStage(GAME_STAGE_LOADING);
    };
    world->Update(0.02f);
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOGIN));  // one change per frame
    services.onStep = nullptr;
    services.calls.clear();
    world->Update(0.02f);
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOADING));
    EXPECT_EQ(services.stageCalls(), (V{"leave 1", "close all", "enter 9", "update 9"}));
}

TEST_F(GameWorldTest, RequestingTheCurrentStageChangesNothingUnlessItWasLeft) {
    GameWorld::ChangeToStage(GAME_STAGE_LOGIN);
    world->Update(0.02f);
    services.calls.clear();
    GameWorld::ChangeToStage(GAME_STAGE_LOGIN);
    world->Update(0.02f);
    // Asking for the stage already current runs neither leave nor enter; the frame just updates
    // it.
    EXPECT_EQ(services.stageCalls(), (V{"update 1"}));

    services.calls.clear();
    // Runs the leave step at once, outside a frame, and puts the world in no stage. A request for
    // the same stage therefore counts as a change again. No screen is closed yet; that happens
    // when the next stage is entered.
    world->LeaveCurrentStage();
    EXPECT_EQ(services.calls, (V{"leave 1"}));
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_NONE));
    GameWorld::ChangeToStage(GAME_STAGE_LOGIN);
    services.calls.clear();
    world->Update(0.02f);
    // The way to login from a stage left: no player stays for the new login.
    EXPECT_EQ(services.stageCalls(), (V{"players", "close all", "enter 1", "update 1"}));
}

TEST_F(GameWorldTest, StagesOutsideTheTableDoNothing) {
    // Numbers outside the table, zero and negatives included, are dropped before the services are
    // asked.
    world->ExecuteGameStage(0, GAME_STAGE_STEP_ENTER, 0.0f);
    world->ExecuteGameStage(14, GAME_STAGE_STEP_ENTER, 0.0f);
    world->ExecuteGameStage(-1, GAME_STAGE_STEP_UPDATE, 0.0f);
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(GameWorldTest, NetworkClosedGoesToLoginUnlessAServerSwitchWaits) {
    GameWorld::ChangeToStage(GAME_STAGE_MAIN_SCENE);
    world->Update(0.02f);
    // Marks the next close as expected. NetworkClosed uses the mark up, so this close leaves the
    // stage alone and the following one leads to login.
    world->setWaitForNetworkClosed(true);
    // Joining at once makes the close complete before the checks, so the result does not depend on
    // thread timing.
    std::thread([] { GameWorld::NetworkClosed(); }).join();  // as the network thread does
    EXPECT_FALSE(world->getWaitForNetworkClosed());
    world->Update(0.02f);
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE));
    std::thread([] { GameWorld::NetworkClosed(); }).join();
    world->Update(0.02f);
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOGIN));
}

// A close wins over what is requested after it until the stage check: the
// loading stage's end, or a reply handled in the pump of the next frame.
TEST_F(GameWorldTest, AStageRequestedAfterACloseDoesNotUndoIt) {
    GameWorld::ChangeToStage(GAME_STAGE_LOADING);
    world->Update(0.02f);
    std::thread([] { GameWorld::NetworkClosed(); }).join();
    // The close is not yet seen by a frame, so this later request must not replace login.
    GameWorld::ChangeToStage(GAME_STAGE_MAIN_BATTLE);  // the loading stage has ended
    world->Update(0.02f);
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOGIN));

    GameWorld::ChangeToStage(GAME_STAGE_MAIN_SCENE);
    world->Update(0.02f);
    std::thread([] { GameWorld::NetworkClosed(); }).join();
    // Even later than the case above: the request comes from within the frame that will act on the
    // close, just ahead of its stage check.
    services.onPump = [] { GameWorld::ChangeToStage(GAME_STAGE_LOADING); };  // a battle's start, read before the close
    world->Update(0.02f);
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOGIN));

    // Once seen, the close is spent: the next request is carried out.
    services.onPump = nullptr;
    GameWorld::ChangeToStage(GAME_STAGE_MAIN_SCENE);
    world->Update(0.02f);
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE));
}

// The main scene's leave step removes the players itself (the game's stage
// steps); from every other stage the way to login removes them.
TEST_F(GameWorldTest, TheWayBackToLoginRemovesThePlayersFromEveryStage) {
    // The stage the way to login starts from, and how many removals the world itself must ask for.
    struct Row {
        int from;
        int removals;
    };
    for (const Row& row : {Row{GAME_STAGE_LOADING, 1}, Row{GAME_STAGE_MAIN_BATTLE, 1}, Row{GAME_STAGE_ROLE_LIST, 1},
                           Row{GAME_STAGE_MAIN_SCENE, 0}}) {
        GameWorld::ChangeToStage(row.from);
        world->Update(0.02f);
        services.calls.clear();
        std::thread([] { GameWorld::NetworkClosed(); }).join();
        world->Update(0.02f);
        EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOGIN));
        // Built per row. From loading (9) it reads leave 9, players, close all, enter 1, update 1;
        // from the main scene (10) the players entry is missing.
        V expected{"leave " + std::to_string(row.from)};
        if (row.removals) expected.push_back("players");
        expected.insert(expected.end(), {"close all", "enter 1", "update 1"});
        EXPECT_EQ(services.stageCalls(), expected) << row.from;
    }
    // The same from a stage left before the change, as the return to the
    // foreground without a connection leaves it: the main scene's leave step
    // ran before the close was seen, the others remove nothing themselves.
    for (int from : {GAME_STAGE_LOADING, GAME_STAGE_MAIN_BATTLE, GAME_STAGE_MAIN_SCENE}) {
        GameWorld::ChangeToStage(from);
        world->Update(0.02f);
        // The stage is none from here on, so the frame that follows has no leave step to run. The
        // world still has to know that a stage was visited, which sets this case apart from a new
        // world.
        world->LeaveCurrentStage();
        services.calls.clear();
        GameWorld::ChangeToStage(GAME_STAGE_LOGIN);
        world->Update(0.02f);
        EXPECT_EQ(services.stageCalls(), (V{"players", "close all", "enter 1", "update 1"})) << from;
    }
    // Nothing to remove before the first stage.
    GameWorld::DeleteInst();
    // A new instance that has never been in a stage. The pointer has to be fetched again, as the
    // old object is gone.
    world = GameWorld::GetInst();
    services.calls.clear();
    GameWorld::ChangeToStage(GAME_STAGE_LOGIN);
    world->Update(0.02f);
    EXPECT_EQ(services.stageCalls(), (V{"close all", "enter 1", "update 1"}));
}

TEST_F(GameWorldTest, NetworkErrorRequestsTheErrorStage) {
    // Like a close, this only places a request; the stage changes in the next frame.
    GameWorld::NetworkError();
    world->Update(0.02f);
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_NETWORK_ERROR));
}

TEST_F(GameWorldTest, BattleStepCarriesTheMillisecondFractionInSinglePrecision) {
    // Declared before the battle engine is created and still alive when it is deleted below, so no
    // step reaches a missing host.
    StepRecordingHost host;
    struct NoData : ai::Loader {} loader;
    world->CreateBattleEngine(&loader, nullptr);
    ASSERT_NE(world->GetBattleEngine(), nullptr);
    EXPECT_EQ(world->GetBattleEngine()->GetKind(), 1);
    // Each call is 15.5 ms. The first hands on 15 and carries about 0.5; the second adds 15.5 to
    // that and hands on 16. The sum lies right at a whole millisecond, so the precision of the
    // arithmetic decides between 15 and 16.
    world->StepBattleEngine(0.0155f);
    world->StepBattleEngine(0.0155f);
    EXPECT_EQ(host.steps, (std::vector<int>{15, 16}));
    float carry = world->GetBattleTimeCarry();
    world->setBattlePause(true);
    // Half a second is far more than one step, so it would show up in the steps or in the carry if
    // the pause let it through.
    world->StepBattleEngine(0.5f);
    EXPECT_EQ(host.steps.size(), 2u);
    EXPECT_EQ(world->GetBattleTimeCarry(), carry);  // nothing gathered while paused
    world->DeleteBattleEngine();
    EXPECT_EQ(world->GetBattleEngine(), nullptr);
    world->StepBattleEngine(0.02f);  // no engine: nothing happens
}

TEST_F(GameWorldTest, PendingMessageBoxIsRetriedWhileAnotherIsOpen) {
    // The text is kept as pending; a frame tries to show it and clears it only once the box is
    // accepted.
    GameWorld::SetBadNewsContent("animation missing");
    services.messageBoxFree = false;
    world->Update(0.02f);
    world->Update(0.02f);
    EXPECT_EQ(world->GetBadNewsContent(), "animation missing");
    services.messageBoxFree = true;
    // Drops the refused attempts of the two frames above, so exactly one accepted box is expected.
    services.calls.clear();
    world->Update(0.02f);
    EXPECT_EQ(world->GetBadNewsContent(), "");
    EXPECT_EQ(services.stageCalls(), (V{"box 'animation missing' ''"}));
    services.calls.clear();
    // With the text cleared, the box is not shown a second time.
    world->Update(0.02f);
    EXPECT_TRUE(services.stageCalls().empty());
}

TEST_F(GameWorldTest, OpenLayerOpensTheZoneMapOfTheWorldAndReleasesTheParameter) {
    eng::Integer* three = eng::Integer::create(3);
    // The test's own reference keeps the object valid for the count checks after the world has let
    // go of it.
    three->retain();
    // Stores the layer and the parameter and requests the stage. Nothing opens until OpenLayer is
    // called, here directly and without a frame.
    world->ChangeToStageAndOpenLayer(GAME_STAGE_MAIN_SCENE, GAME_LAYER_ZONE_MAP, three);
    EXPECT_EQ(world->GetRequestedStage(), GAME_STAGE_MAIN_SCENE);
    EXPECT_EQ(three->retainCount(), 3u);  // ours, the pool's, the world's
    world->OpenLayer();
    // The integer's value is the world number passed to the zone map.
    EXPECT_EQ(services.calls, (V{"zone 3"}));
    // Opening gives back the world's reference, leaving the test's and the pool's.
    EXPECT_EQ(three->retainCount(), 2u);
    EXPECT_EQ(world->getGameOpenLayer(), GAME_LAYER_NONE);
    EXPECT_EQ(world->getGameOpenParam(), nullptr);
    three->release();
}

TEST_F(GameWorldTest, ZoneMapWithoutAnIntegerLeavesThePendingLayer) {
    eng::Node* notAnInteger = eng::Node::create();
    world->ChangeToStageAndOpenLayer(GAME_STAGE_MAIN_SCENE, GAME_LAYER_ZONE_MAP, notAnInteger);
    // The parameter's type is checked first. A node is no integer, so nothing opens, and both
    // layer and parameter stay pending instead of being reset.
    world->OpenLayer();
    EXPECT_TRUE(services.calls.empty());
    EXPECT_EQ(world->getGameOpenLayer(), GAME_LAYER_ZONE_MAP);
    EXPECT_EQ(world->getGameOpenParam(), notAnInteger);
    // This replaces the pending node; a null parameter opens nothing either.
    world->ChangeToStageAndOpenLayer(GAME_STAGE_MAIN_SCENE, GAME_LAYER_ZONE_MAP, nullptr);
    world->OpenLayer();
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(GameWorldTest, OpenLayerForTheOtherScreens) {
    // A layer and the calls expected from opening it. These layers need no parameter, so null is
    // passed for each.
    struct Case {
        int layer;
        V calls;
    } cases[] = {
        {GAME_LAYER_PVP, {"open cvPvpLayer"}},
        {GAME_LAYER_LIANG_CHE, {"open cvLiangCheLayer"}},
        {GAME_LAYER_STARRY_SKY, {"open cvStarrySkyLayer"}},
        {GAME_LAYER_NONE, {}},
        {9, {}},
    };
    for (const auto& c : cases) {
        services.calls.clear();
        world->ChangeToStageAndOpenLayer(GAME_STAGE_MAIN_SCENE, c.layer, nullptr);
        world->OpenLayer();
        EXPECT_EQ(services.calls, c.calls) << c.layer;
        // The pending layer is reset even for 9, which opens nothing. Only the zone map lacking
        // its integer stays pending.
        EXPECT_EQ(world->getGameOpenLayer(), GAME_LAYER_NONE);
    }
}

TEST_F(GameWorldTest, PendingParameterIsReleasedWhenReplaced) {
    eng::Integer* a = eng::Integer::create(1);
    a->retain();
    world->ChangeToStageAndOpenLayer(GAME_STAGE_MAIN_SCENE, GAME_LAYER_ZONE_MAP, a);
    // The world held a third reference. Storing a new parameter, even null, has to give it back,
    // which brings the count from 3 to 2.
    world->ChangeToStageAndOpenLayer(GAME_STAGE_MAIN_SCENE, GAME_LAYER_PVP, nullptr);
    EXPECT_EQ(a->retainCount(), 2u);
    a->release();
}

TEST_F(GameWorldTest, BattleModeQueries) {
    // One row per mode, with the answers in the order of the checks below. Modes 1 to 6 each
    // satisfy exactly one query and are valid; mode 0 satisfies none. Mode 5 answers to IsLCTeam
    // but not to IsLC.
    struct Case {
        int mode;
        bool guide, pve, pvp, lc, lcTeam, ss, valid;
    } cases[] = {
        {0, false, false, false, false, false, false, false}, {1, true, false, false, false, false, false, true},
        {2, false, true, false, false, false, false, true},   {3, false, false, true, false, false, false, true},
        {4, false, false, false, true, false, false, true},   {5, false, false, false, false, true, false, true},
        {6, false, false, false, false, false, true, true},
    };
    for (const auto& c : cases) {
        world->setBattleMode(c.mode);
        EXPECT_EQ(world->IsGuide(), c.guide);
        EXPECT_EQ(world->ISPVE(), c.pve);
        EXPECT_EQ(world->IsPVP(), c.pvp);
        EXPECT_EQ(world->IsLC(), c.lc);
        EXPECT_EQ(world->IsLCTeam(), c.lcTeam);
        EXPECT_EQ(world->IsSS(), c.ss);
        EXPECT_EQ(world->IsValidBattleMode(), c.valid);
    }
}

TEST_F(GameWorldTest, GloryFiguresComeFromTheBattleEngine) {
    // Without an engine the figure is 0, so callers may ask outside a battle.
    EXPECT_EQ(world->GetRonyYuDataByType(1), 0);  // no engine
    struct NoData : ai::Loader {} loader;
    world->CreateBattleEngine(&loader, nullptr);
    ai::BattleEngine* engine = world->GetBattleEngine();
    engine->AddComboCount();
    engine->AddComboCount();
    // The reset falls between the additions, so 2 + 1 gives the expected 3 only if the total
    // survives it.
    engine->ResetComboCount();  // the battle's total stays
    engine->AddComboCount();
    engine->SetBattleSecondsLeft(42);
    struct Placed {
        int uid;
        int fightPoint;
        bool dead;
    };
    for (const Placed& p : {Placed{1, 3, true}, Placed{2, 1, false}, Placed{30, 22, true}}) {
        ai::Monster* monster = new ai::Monster(p.uid);
        monster->SetFightPointIndex(p.fightPoint);
        monster->SetDead(p.dead);
        // A monster that was not taken in would falsify the figures below, so the test stops here
        // in that case.
        ASSERT_EQ(engine->FillActorIntoTheTroop(monster), 1);
    }
    EXPECT_EQ(world->GetRonyYuDataByType(1), 3);
    // With 42 seconds left the figure is 138; the two add up to 180.
    EXPECT_EQ(world->GetRonyYuDataByType(6), 138);
    EXPECT_EQ(world->GetRonyYuDataByType(7), 1);
    EXPECT_EQ(world->GetRonyYuDataByType(2), 0);
}

TEST_F(GameWorldTest, CleanupsReachTheLayersAbove) {
    GameWorld::ChangeToStage(GAME_STAGE_MAIN_SCENE);
    world->Update(0.02f);
    services.calls.clear();
    // What counts is the requested stage: the main scene is both current and requested, so nobody
    // is removed.
    world->CleanupGamePrimarySceneCache();  // not going to login: players stay
    EXPECT_TRUE(services.calls.empty());
    // The request alone is enough. No frame runs, the main scene is still current, and the players
    // are removed all the same.
    GameWorld::ChangeToStage(GAME_STAGE_LOGIN);
    world->CleanupGamePrimarySceneCache();
    EXPECT_EQ(services.calls, (V{"players"}));
    services.calls.clear();
    world->CleanupGameBattleSceneCache();
    EXPECT_EQ(services.calls, (V{"battle actors"}));
}

// The network pump's, the screens', the zone map's, the actors' and the battle
// view's ports are asked only while the game's services are registered, as
// without a game nothing above is stepped.
TEST_F(GameWorldTest, WithoutTheServicesNothingAboveIsAsked) {
    // The ports stay registered with the recorder, so an empty list at the end shows that they
    // were not asked, rather than that nobody was listening.
    GameWorld::SetServices(nullptr);
    GameWorld::SetBadNewsContent("animation missing");
    GameWorld::ChangeToStage(GAME_STAGE_LOADING);
    world->Update(0.02f);
    world->ChangeToStageAndOpenLayer(GAME_STAGE_LOGIN, GAME_LAYER_ZONE_MAP, eng::Integer::create(3));
    world->OpenLayer();
    // The stage change itself is still carried out; only the calls to the layers above are left
    // out. The pending message text is kept as well.
    world->Update(0.02f);  // from the loading stage to login: the players would go
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOGIN));
    EXPECT_TRUE(services.calls.empty());
    EXPECT_EQ(world->GetBadNewsContent(), "animation missing");
}

TEST_F(GameWorldTest, FrameSizeIsTakenFromTheViewAtConstruction) {
    EXPECT_EQ(world->getFrameWidth(), 1280);
    EXPECT_EQ(world->getFrameHeigh(), 720);
}

}  // namespace

namespace {

TEST(GameWorldConfigTest, VersionAndOuterNetComeFromTheConfiguration) {
    // There is no fixture here, so an instance left by another test is dropped first. The
    // configuration is then set before GetInst builds the world that reports it.
    GameWorld::DeleteInst();
    SystemConfig::GetInstance()->setVersionNo(17);
    SystemConfig::GetInstance()->setIsOuterNet(true);
    GameWorld* world = GameWorld::GetInst();
    EXPECT_EQ(world->getVersionNo(), 17);
    EXPECT_TRUE(world->IsOuterNet());
    // Removes the changed configuration, so that 17 and the outer-net flag do not carry over into
    // later tests.
    SystemConfig::DeleteInstance();
    GameWorld::DeleteInst();
}

}  // namespace

#include "engine/ArmatureDataManager.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/testing/ArmatureBuilder.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/TempFolders.h"

namespace {

TEST_F(GameWorldTest, EveryFrameDropsUnusedTexturesAndAChangeOfSceneDropsThemAllWithTheArmatureData) {
    eng::testing::TempFolders folders;
    eng::testing::writePng(folders, "img/a.png", 8, 8);
    eng::testing::writePng(folders, "img/b.png", 8, 8);
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    eng::Texture2D* kept = cache->addImage("img/a.png");
    // A reference besides the cache's own. The second image gets none, so it counts as unused at
    // the end of the next frame's work.
    kept->retain();
    cache->addImage("img/b.png");
    world->Update(0.02f);
    EXPECT_EQ(cache->textureCount(), 1u);  // only the one something still holds
    // Added only after the frame above, so the texture count there depends on the retained
    // reference alone.
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(
        eng::SpriteFrame::createWithTexture(kept, eng::Rect(0, 0, 8, 8)), "a.png");
    eng::testing::ArmatureBuilder armature;
    armature.armature("fox").movement("stand", 1.0, true);
    folders.writeResource("img/monster/action/fox.ExportJson", armature.json());
    eng::ArmatureDataManager* armatures = eng::ArmatureDataManager::getInstance();
    // The load must succeed, or the checks for missing armature data below would pass without
    // proving anything.
    ASSERT_TRUE(armatures->addArmatureFileInfo("img/monster/action/fox.ExportJson"));
    world->CleanupWhenChangeScene();
    // Unlike the per-frame clearing, this also drops a texture still in use. The object lives on
    // through the test's reference, but the cache no longer knows it.
    EXPECT_EQ(cache->textureCount(), 0u);
    EXPECT_EQ(eng::SpriteFrameCache::getInstance()->spriteFrameByName("a.png"), nullptr);
    EXPECT_EQ(armatures->getArmatureData("fox"), nullptr);
    // The record of loaded files is cleared along with the data; otherwise the file would still
    // count as added while its armature is gone.
    EXPECT_FALSE(armatures->isFileAdded("img/monster/action/fox.ExportJson"));
    kept->release();
}

}  // namespace
