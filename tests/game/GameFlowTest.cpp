/*
 * Drives the game through its stages one frame at a time and checks what each stage opens, loads,
 * steps and leaves behind. A stage request is only noted when it is made and the next frame
 * carries it out, so the tests alternate between a request and a frame. The set-up launches the
 * game and runs its first frame, which is why the tests begin in the login stage with the login
 * screen open. Updates and messages travel over real connections to peers inside the test, so
 * those tests wait for the traffic before they check it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "battle/ai/BattleEngine.h"
#include "battle/ai/BattleHost.h"
#include "battle/maps/cvStarrySkyLayer.h"
#include "battle/maps/cvZoneMapLayer.h"
#include "battle/view/ClientBattleHost.h"
#include "battle/view/ClientLoader.h"
#include "battle/view/cvBattleMainLayer.h"
#include "battle/view/kxGameMap.h"
#include "core/entity/cvPet.h"
#include "core/entity/kxMonster.h"
#include "core/entity/kxPlayer.h"
#include "core/mgr/kxActorMgr.h"
#include "core/mgr/kxResMgr.h"
#include "engine/ArmatureDataManager.h"
#include "engine/AudioEngine.h"
#include "engine/Integer.h"
#include "engine/Scheduler.h"
#include "engine/testing/ZipBuilder.h"
#include "peer/HttpServerPeer.h"
#include "screens/account/cvCreateActorLayer.h"
#include "screens/account/cvLoginLayer.h"
#include "screens/arena/cvPvpLayer.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "screens/raid/cvLiangCheLayer.h"
#include "screens/update/Downloader.h"
#include "screens/update/LoadingLayer.h"
#include "screens/update/cvLoadingDialogLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUILayer.h"
#include "ui/kxUIMgr.h"

namespace {

// The engine hands every step's length to the order line of the battle
// screen; this host stands in for the client's and records them.
struct StepRecordingHost : ai::BattleHost {
    // Creating the recorder makes it the engine's host at once, so the place where a test declares
    // it decides which steps it sees.
    StepRecordingHost() { ai::BattleHost::Register(this); }
    // Puts the client's host back, so that no pointer to a destroyed local object stays
    // registered. It does not bring back whichever host was registered before.
    ~StepRecordingHost() override { ai::BattleHost::Register(ClientBattleHost::Instance()); }
    void UpdateBattleMainUltimateOrderLine(int ms) override { steps.push_back(ms); }
    std::vector<int> steps;
};

class GameFlowTest : public GameTest {
protected:
    // A fatal failure in here makes GoogleTest skip the test body, so no test runs with world
    // still unset.
    void SetUp() override {
        GameTest::SetUp();
        launch();
        ASSERT_TRUE(frame());  // in the login stage
        world = GameWorld::GetInst();
    }
    // Requests a stage and runs the frame that enters it.
    void enter(int stage) {
        // Asking for the stage the game is already in has no effect; a test that wants a fresh
        // entry has to leave the stage first.
        GameWorld::ChangeToStage(stage);
        frame();
    }
    unsigned int screens() const { return kxUILayer::GetInst()->getChildrenCount(); }
    GameWorld* world = nullptr;
};

TEST_F(GameFlowTest, AChangeClosesEveryScreen) {
    kxUIMgr::CreateUI("data/ccb/jichuxitong/zhujiemian.ccbi", 16);  // a second screen on top of the login screen
    EXPECT_EQ(screens(), 2u);
    // Two screens are open before the change and one after it: the login screen and the one laid
    // over it both go, and the one left belongs to the new stage.
    enter(GAME_STAGE_ROLE_LIST);
    EXPECT_EQ(screens(), 1u);
    EXPECT_NE(kxUIMgr::FindUI<cvCreateActorLayer>(), nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<cvLoginLayer>(), nullptr);
}

TEST_F(GameFlowTest, LeavingTheCurrentStageLetsTheSameStageBeEnteredAfresh) {
    cvLoginLayer* first = kxUIMgr::FindUI<cvLoginLayer>();
    ASSERT_NE(first, nullptr);
    enter(GAME_STAGE_LOGIN);
    EXPECT_EQ(kxUIMgr::FindUI<cvLoginLayer>(), first);  // asking again changes nothing
    // After this the login stage no longer counts as current, so the same request that was ignored
    // above is now carried out.
    world->LeaveCurrentStage();
    enter(GAME_STAGE_LOGIN);
    // Comparing this pointer with the first one would prove nothing, since the old layer may be
    // freed and its address used again. The music count below shows the second entry instead.
    cvLoginLayer* second = kxUIMgr::FindUI<cvLoginLayer>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(screens(), 1u);
    const std::vector<std::string>& calls = eng::AudioEngine::getInstance()->calls();
    // One start comes from the set-up's entry and one from the entry after leaving. A third would
    // mean that the repeated request had entered the stage again.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "playBackgroundMusic media/bg/login.mp3 loop"), 2);
}

TEST_F(GameFlowTest, EnteringTheMainSceneOpensTheHomeScreenAndThePendingLayer) {
    // The doubled time scale and the loading mask are leftovers that entering the main scene has
    // to clear; both are checked below.
    eng::Director::getInstance()->getScheduler()->setTimeScale(2.0f);
    kxLoadingControl::CreateMask();
    // The boxed 3 is the parameter for the pending layer. It comes out as the world id of the zone
    // map, and the stored parameter is null afterwards.
    world->ChangeToStageAndOpenLayer(GAME_STAGE_MAIN_SCENE, GAME_LAYER_ZONE_MAP, eng::Integer::create(3));
    frame();
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE));
    EXPECT_NE(kxUIMgr::FindUI<cvBaseMainViewLayer>(), nullptr);
    cvZoneMapLayer* zone = kxUIMgr::FindUI<cvZoneMapLayer>();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->GetWorldId(), 3);
    EXPECT_FLOAT_EQ(eng::Director::getInstance()->getScheduler()->getTimeScale(), 1.0f);
    EXPECT_EQ(kxLoadingControl::_mStaticLdgCtl, nullptr);
    EXPECT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusic(), "media/bg/main_town.mp3");  // id 2073
    EXPECT_TRUE(eng::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    EXPECT_EQ(world->getGameOpenParam(), nullptr);
}

TEST_F(GameFlowTest, OpenLayerOpensTheArenaRaidAndStarSkyScreens) {
    struct Case {
        int layer;
        // FindUI takes the screen's class as a template argument, which a table cannot hold as
        // data, so each case carries a small function that names its class.
        bool (*open)();
    } cases[] = {
        {GAME_LAYER_PVP, [] { return kxUIMgr::FindUI<cvPvpLayer>() != nullptr; }},
        {GAME_LAYER_LIANG_CHE, [] { return kxUIMgr::FindUI<cvLiangCheLayer>() != nullptr; }},
        {GAME_LAYER_STARRY_SKY, [] { return kxUIMgr::FindUI<cvStarrySkyLayer>() != nullptr; }},
    };
    for (const auto& c : cases) {
        // Without going back to login, the second and third cases would ask for the main scene
        // while already in it, and such a request changes nothing.
        enter(GAME_STAGE_LOGIN);
        world->ChangeToStageAndOpenLayer(GAME_STAGE_MAIN_SCENE, c.layer, nullptr);
        frame();
        EXPECT_TRUE(c.open()) << c.layer;
        // The pending layer is used up by the entry, so a later entry into the main scene does not
        // open it again.
        EXPECT_EQ(world->getGameOpenLayer(), GAME_LAYER_NONE);
    }
}

TEST_F(GameFlowTest, TheLoadingStageGoesToTheBattleOrTheMainScene) {
    // A logged-in player with one pet in the formation, at position 3: the
    // loading stage's line-up puts it on fight point 3.
    kxPlayer* player = kxPlayer::Create();
    player->setActorId(12);
    cvPet* pet = cvPet::Create();
    pet->setPetThisId(501);
    cvPet::cvPetProperty_s attributes;
    // This value is what places the pet: the fighter found for pet 501 below has actor id 3.
    attributes.Set(PET_ATTR_PROPERTY_WZ, 3);
    pet->setPetProperty(attributes);
    player->AddPet(pet);
    kxActorMgr::GetInst()->AddPlayer(player);

    world->setEnterMapId(10111);
    // The battle mode decides where loading leads: with none it goes to the main scene, and with
    // the stage battle set further down it goes to the battle.
    world->setBattleMode(BATTLE_MODE_NONE);
    world->setBattleRound(0);
    enter(GAME_STAGE_LOADING);
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOADING));
    EXPECT_NE(kxUIMgr::FindUI<cvLoadingDialogLayer>(), nullptr);
    ASSERT_NE(kxGameMap::GetCurrGameMap(), nullptr);
    EXPECT_EQ(kxGameMap::GetCurrGameMap()->GetMapId(), 10111);
    ASSERT_NE(kxActorMgr::GetInst()->GetMonstersByPetID(501), nullptr);
    EXPECT_EQ(kxActorMgr::GetInst()->GetMonstersByPetID(501)->getActorId(), 3);
    // No battle mode: no list of the map is asked for; the hit-frame file alone is loading.
    kxResMgr* resources = kxResMgr::SharedResourceManager();
    EXPECT_EQ(resources->GetFilesToLoad(), (std::vector<std::string>{kxResMgr::kHitFrameFile}));
    EXPECT_FALSE(resources->IsAsyncLoadEnd());
    frame();  // the file has loaded: no battle mode, so the main scene is asked for
    EXPECT_TRUE(resources->IsAsyncLoadEnd());
    EXPECT_TRUE(eng::ArmatureDataManager::getInstance()->isFileAdded(kxResMgr::kHitFrameFile));
    // The frame that finishes the loading only asks for the main scene, so the game is still in
    // the loading stage here and moves on in the next frame.
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOADING));
    frame();
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE));

    // A stage battle: the map's lists of the pets', the monsters' and their
    // effects' files, one file a frame, and then the battle.
    world->setBattleMode(BATTLE_MODE_PVE);
    enter(GAME_STAGE_LOADING);
    // The list is copied, so its size stays fixed as the bound of the loop below while the manager
    // works through its own.
    std::vector<std::string> files = resources->GetFilesToLoad();
    EXPECT_NE(std::find(files.begin(), files.end(), "img/monster/action/mon_wolf.ExportJson"), files.end());
    EXPECT_NE(std::find(files.begin(), files.end(), "img/monster/effect/atk_wolf.ExportJson"), files.end());
    EXPECT_EQ(files.back(), kxResMgr::kHitFrameFile);
    // Allows one frame for each file and one more to enter the battle, so 5 files give at most 6
    // frames. The bound makes a load that never ends fail the test instead of hanging it.
    for (size_t i = 0; i <= files.size() && !GameWorld::IsBeInStage(GAME_STAGE_MAIN_BATTLE); ++i) frame();
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_MAIN_BATTLE));
    EXPECT_TRUE(eng::ArmatureDataManager::getInstance()->isFileAdded("img/monster/action/mon_wolf.ExportJson"));
}

TEST_F(GameFlowTest, TheBattleStageStepsTheEngineInWholeMilliseconds) {
    // Registered before the battle is entered, so the step of the entering frame is recorded as
    // well and has to be cut off below.
    StepRecordingHost host;
    enter(GAME_STAGE_MAIN_BATTLE);
    EXPECT_NE(kxUIMgr::FindUI<cvBattleMainLayer>(), nullptr);
    ai::BattleEngine* engine = world->GetBattleEngine();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->GetKind(), 1);
    EXPECT_EQ(engine->GetLoader(), ClientLoader::Instance());
    size_t entered = host.steps.size();  // the entering frame stepped it too
    frame(0.0155f);
    frame(0.0155f);
    std::vector<int> steps(host.steps.begin() + static_cast<long>(entered), host.steps.end());
    ASSERT_EQ(steps.size(), 2u);
    // Each frame lasts 15.5 ms. With 0.2 ms carried in, the first gives 15.7, so 15 with 0.7 left,
    // and the second 16.2, so 16. This order needs a carry below 0.5 ms from the entering frame;
    // with 0.6 the steps would be 16 and 15.
    EXPECT_EQ(steps[1] - steps[0], 1);  // the carried fraction makes the second step one millisecond longer
    world->setBattlePause(true);
    size_t before = host.steps.size();
    frame();
    // A paused battle gets no step at all, not even one of zero length, which would have added an
    // entry.
    EXPECT_EQ(host.steps.size(), before);
    world->setBattlePause(false);
    // Leaving the battle drops both the engine and the current map, so pointers to them must not
    // be kept across a stage change.
    enter(GAME_STAGE_MAIN_SCENE);
    EXPECT_EQ(world->GetBattleEngine(), nullptr);
    EXPECT_EQ(kxGameMap::GetCurrGameMap(), nullptr);
}

// A chapter without monsters in its next round has no round files, so the
// next round's load ends at once: the battle stage's step moves the map on.
TEST_F(GameFlowTest, TheNextRoundLoadEndsAndTheBattleMovesToItsNextRound) {
    world->setBattleRound(0);
    world->setEnterMapId(1011);
    enter(GAME_STAGE_MAIN_BATTLE);
    // The battle was entered directly and not through the loading stage, so the test puts the map
    // in place itself before it starts the load.
    kxGameMap::SetCurrGameMap(kxGameMap::create(1011));
    kxResMgr::SharedResourceManager()->LoadRes();
    frame();
    EXPECT_EQ(world->getBattleRound(), 1);
    EXPECT_FALSE(kxResMgr::SharedResourceManager()->IsNextRoundLoading());
    // A second frame shows that a finished load moves the round on once, from 0 to 1, and not
    // again on each later frame.
    frame();
    EXPECT_EQ(world->getBattleRound(), 1);
}

TEST_F(GameFlowTest, TheCarryOfTheBattleStepIsKeptInSinglePrecision) {
    enter(GAME_STAGE_MAIN_BATTLE);
    // Declared after the entry, so the entering frame's step is not in the list and the whole list
    // can be compared.
    StepRecordingHost host;
    world->CreateBattleEngine(ClientLoader::Instance(), nullptr);  // a fresh engine, carry 0
    frame(0.0155f);
    frame(0.0155f);
    // As a float, 0.0155 lies slightly below its decimal value. In double precision two frames add
    // up to about 30.9999995 ms, which would give 15 and 15. In single precision each frame rounds
    // to 15.5 ms, so the first step is 15 with 0.5 carried and the second is exactly 16.
    EXPECT_EQ(host.steps, (std::vector<int>{15, 16}));
}

TEST_F(GameFlowTest, TheUpdateStageEndsInTheLoginStageAfterTheDownloader) {
    testpeer::HttpServerPeer server;
    // The list names a download folder but no packs, so the downloader has nothing to fetch and
    // finishes after this one answer.
    server.serve("/index.php", {200, "<list downUrl=\"" + server.url("/packs") + "\"/>"});
    // The address has to be set before the stage is entered, because the update check started
    // there uses it.
    SystemConfig::GetInstance()->setUpdateUrl(server.url("/index.php"));
    enter(GAME_STAGE_UPDATE_RES);
    LoadingLayer* loading = kxUIMgr::FindUI<LoadingLayer>();
    ASSERT_NE(loading, nullptr);
    Downloader* downloader = Downloader::GetInst();
    EXPECT_EQ(downloader->GetStatus(), DOWNLOAD_STATUS_WAITING);
    ASSERT_TRUE(eng::testing::stepFramesUntil([&] { return downloader->GetStatus() == DOWNLOAD_STATUS_FINISHED; }));
    EXPECT_EQ(loading->GetTip(), "Your game is up to date.");  // the screen shows the downloader's tip
    // The two calls bracket the 2-second wait: after 1.9 s the update stage must still be there,
    // and after 2.1 s it must be gone.
    eng::testing::stepSeconds(1.9);
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_UPDATE_RES));
    eng::testing::stepSeconds(0.2);  // more than 2 s since the update ended
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOGIN));
    EXPECT_EQ(downloader->GetStatus(), DOWNLOAD_STATUS_IDLE);  // the stage's leave step cleared it
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/index.php?isTest=true&versionInfo=1:0");
}

TEST_F(GameFlowTest, UnpackedFilesAreFoundBeforeThePackagedOnes) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    ASSERT_FALSE(files->getSearchPaths().empty());
    EXPECT_EQ(files->getSearchPaths().front(), folders.writable());
    const std::string name = "img/loading/loading.png";
    // Before the update the name leads to the packaged file, although the writable folder is
    // searched first, because no such file has been unpacked there yet.
    EXPECT_EQ(files->fullPathForFilename(name), std::string(GAME_ASSETS_DIR) + "/" + name);

    testpeer::HttpServerPeer server;
    // The pack's path is joined to downUrl, so p.zip is fetched from /packs/p.zip, the address
    // served below.
    server.serve("/index.php", {200, "<list downUrl=\"" + server.url("/packs") +
                                         "\"><zipInfo size=\"9\" version=\"2\" stageId=\"1\" path=\"p.zip\"/></list>"});
    server.serve("/packs/p.zip", {200, eng::testing::buildZip({{name, "new picture"}})});
    SystemConfig::GetInstance()->setUpdateUrl(server.url("/index.php"));
    enter(GAME_STAGE_UPDATE_RES);
    ASSERT_TRUE(eng::testing::stepFramesUntil([] { return Downloader::GetInst()->IsCheckSuccedd(); }));
    // The same name was already looked up before the update, so a remembered path would still give
    // the packaged file here.
    EXPECT_EQ(files->fullPathForFilename(name), folders.writable() + name);
    std::string content;
    EXPECT_TRUE(files->readFile(name, content));
    EXPECT_EQ(content, "new picture");
}

TEST_F(GameFlowTest, TheGuideStageLoadsMap1000) {
    // Entering the guide stage sets the map and the round and asks for the loading stage, which
    // the next frame enters.
    enter(GAME_STAGE_NEW_GUI);
    EXPECT_EQ(world->getEnterMapId(), 1000);
    EXPECT_EQ(world->getBattleRound(), 0);
    frame();
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOADING));
}

TEST_F(GameFlowTest, LogoutAndNetworkErrorGoOnToLogin) {
    for (int stage : {GAME_STAGE_LOGOUT, GAME_STAGE_NETWORK_ERROR}) {
        // Each of the two stages lasts a single frame: entering it is enough for login to follow
        // in the next one.
        enter(stage);
        EXPECT_TRUE(GameWorld::IsBeInStage(stage));
        frame();
        EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOGIN));
    }
}

TEST_F(GameFlowTest, APendingMessageBoxWaitsWhileAnotherIsOpen) {
    ASSERT_TRUE(kxUIMgr::ShowMessageBox("title", "first"));
    // The text is only stored here. Two frames pass with the first box open and leave it
    // untouched.
    GameWorld::SetBadNewsContent("animation missing");
    frame();
    frame();
    EXPECT_EQ(world->GetBadNewsContent(), "animation missing");
    kxUIMgr::FindUI<MessageBoxLayer>()->removeFromParent();
    frame();
    // The text is cleared once its box is shown, otherwise the same message would come back after
    // the player closes it.
    EXPECT_EQ(world->GetBadNewsContent(), "");
    EXPECT_NE(kxUIMgr::FindUI<MessageBoxLayer>(), nullptr);
}

TEST_F(GameFlowTest, BackgroundStopsFramesAndMusicAndTheForegroundReturnsToLoginWithoutAConnection) {
    // This test never connects to a server, which is what sends the game back to login on its
    // return.
    eng::AudioEngine::getInstance()->playBackgroundMusic("media/login.mp3", true);
    enter(GAME_STAGE_MAIN_SCENE);
    app->applicationDidEnterBackground();
    EXPECT_FALSE(frame());
    EXPECT_FALSE(eng::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    app->applicationWillEnterForeground();
    EXPECT_TRUE(eng::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_NONE));  // left at once
    ASSERT_TRUE(frame());
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOGIN));
    EXPECT_NE(kxUIMgr::FindUI<cvLoginLayer>(), nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<cvBaseMainViewLayer>(), nullptr);
}

TEST_F(GameFlowTest, ForegroundInTheLoginStageOpensTheLoginScreenAnew) {
    cvLoginLayer* before = kxUIMgr::FindUI<cvLoginLayer>();
    // The extra reference keeps the old layer's memory in use after its screen closes. Without it
    // the new layer could get the same address, and the comparison below could fail for no reason.
    before->retain();
    app->applicationDidEnterBackground();
    app->applicationWillEnterForeground();
    frame();
    cvLoginLayer* after = kxUIMgr::FindUI<cvLoginLayer>();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    before->release();
}

}  // namespace

#include "core/cvLoginSys.h"
#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/kxMsgMgr.h"
#include "peer/GameServerPeer.h"

namespace {

TEST_F(GameFlowTest, ForegroundWithALiveConnectionChangesNothing) {
    testpeer::GameServerPeer peer;
    ASSERT_TRUE(kxMsgMgr::ConnectServer(peer.host(), peer.port(), true));
    ASSERT_TRUE(peer.waitForConnections(1));
    enter(GAME_STAGE_MAIN_SCENE);
    cvBaseMainViewLayer* home = kxUIMgr::FindUI<cvBaseMainViewLayer>();
    ASSERT_NE(home, nullptr);
    app->applicationDidEnterBackground();
    // With the connection alive the stage is not left, so the home screen stays the very same
    // object.
    app->applicationWillEnterForeground();
    frame();
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE));
    EXPECT_EQ(kxUIMgr::FindUI<cvBaseMainViewLayer>(), home);
    // Closes the client's side while the peer still exists; the peer is destroyed at the end of
    // the test.
    kxMsgMgr::OnCloseNet();
}

TEST_F(GameFlowTest, TheLoginScreenAsksForTheRoleListOnceTheLoginReplyHasCome) {
    testpeer::GameServerPeer peer;
    ASSERT_TRUE(kxMsgMgr::ConnectServer(peer.host(), peer.port(), true));
    ASSERT_TRUE(peer.waitForConnections(1));
    world->setLoginAccountId(4242);
    // This flag alone sends nothing. The request also needs m_IsDownRes, which the test sets later
    // in place of a real login reply.
    cvLoginSys::m_Quit_start = true;
    frame();
    // No reply yet: nothing is asked. A heartbeat sent now marks the place in
    // the stream; the role list request must come after it.
    Packet heartbeat;
    ASSERT_TRUE(MessageBuilder::SerializMsg(&heartbeat, nullptr, 1001));
    ASSERT_TRUE(kxMsgMgr::SendPacket(&heartbeat));
    cvLoginSys::m_IsDownRes = true;
    frame();
    EXPECT_FALSE(cvLoginSys::m_IsDownRes);
    EXPECT_FALSE(cvLoginSys::m_Quit_start);
    ASSERT_TRUE(peer.waitForFrames(2));
    // Frames arrive in the order they were sent, so a role list request made too early would stand
    // here in front of the heartbeat.
    EXPECT_EQ(peer.frames()[0].msgCmd, 1001u);
    EXPECT_EQ(peer.frames()[1].msgCmd, 1022u);
    // Both flags were cleared when the request went out, so another frame has no reason to send it
    // again.
    frame();
    EXPECT_FALSE(peer.waitForFrames(3, std::chrono::milliseconds(100))) << "asked once";
    kxMsgMgr::OnCloseNet();
}

}  // namespace
