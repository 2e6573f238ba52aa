// The settings screen and the GM console in the running game, opened from
// their bundled layouts and driven by taps and typed text: the music follows
// the switch, change role reaches the starting-pet screen, a command reaches
// no server; and an actor's missing animation is shown on the next frame.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameFixture.h"
#include "base/config/GameStore.h"
#include "battle/view/kxGameMap.h"
#include "engine/AudioEngine.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/testing/Keyboard.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/NodeSearch.h"
#include "engine/testing/TouchInjector.h"
#include "flow/GameStage.h"
#include "network/kxMsgMgr.h"
#include "peer/GameServerPeer.h"
#include "protos/CltOther.pb.h"
#include "screens/account/cvCreateActorLayer.h"
#include "screens/friends/FriendSystem.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/CheatCodeLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/kxGameLayer.h"
#include "ui/kxSystemLayer.h"
#include "ui/kxUIMgr.h"

namespace {

// Runs the game to its main scene before each test, then opens a screen from its layout and works
// it through injected taps and keys. What the screen does is checked from outside it: in the audio
// engine's call list, the stored setting, the current stage and map, or the frames a loopback
// server receives. Stage changes and message boxes take effect on a later frame, so the tests step
// frames by hand between an action and its check. The set below holds the tracks accepted once
// music is switched back on.
const std::set<std::string> kBattleTracks = {"media/bg/battle_1.mp3", "media/bg/battle_2.mp3",
                                             "media/bg/battle_boss.mp3"};

class SystemMenuTest : public GameTest {
protected:
    // A requested stage is entered on the following frame, hence the frame between the request and
    // the check.
    void SetUp() override {
        GameTest::SetUp();
        launch();
        ASSERT_TRUE(frame());
        GameWorld::ChangeToStage(GAME_STAGE_MAIN_SCENE);
        ASSERT_TRUE(frame());
        ASSERT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE));
    }
    // The store outlives a single test, and the music test leaves 0 in it. Resetting here also
    // covers a test that stopped early at a failed ASSERT.
    void TearDown() override {
        GameStore::GetInst()->setIsOpenBackgroundMusic(1);
        GameTest::TearDown();
    }
    // Gives null when the layout yields no node or one of another class.
    template <class Screen>
    Screen* open() {
        auto* screen = dynamic_cast<Screen*>(kxUIMgr::CreateUI(Screen::kLayoutFile, kxUIMgr::LAYOUT_CENTER));
        frame();  // the priority pass
        return screen;
    }
    // The item of the screen's layout that calls `selector`.
    template <class Screen>
    static eng::MenuItem* itemCalling(Screen* screen, const char* selector) {
        eng::MenuItem* item = eng::testing::findMenuItem(screen, screen->resolveMenuSelector(screen, selector));
        // EXPECT rather than ASSERT, because ASSERT's bare return does not compile in a function
        // that returns a value.
        EXPECT_NE(item, nullptr) << selector;
        return item;
    }
    static eng::AudioEngine* audio() { return eng::AudioEngine::getInstance(); }
};

TEST_F(SystemMenuTest, MusicOffIsSilentAndMusicOnAgainRestartsABattleTrack) {
    EXPECT_EQ(audio()->getBackgroundMusic(), "media/bg/main_town.mp3");
    kxSystemLayer* settings = open<kxSystemLayer>();
    ASSERT_NE(settings, nullptr);
    // The tap on the other button is a real change only if music starts switched on.
    ASSERT_TRUE(settings->BtnMusicOpen->isSelected());

    ASSERT_TRUE(eng::testing::tapCentreOf(settings->BtnMusicClose));
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(GameStore::GetInst()->getIsOpenBackgroundMusic(), 0);
    // Dropping the earlier calls leaves just those of the ten frames below, so a track restarted
    // by a frame update would show up.
    audio()->clearCalls();
    for (int i = 0; i < 10; ++i) frame();
    for (const std::string& call : audio()->calls()) EXPECT_EQ(call.find("play"), std::string::npos) << call;

    ASSERT_TRUE(eng::testing::tapCentreOf(settings->BtnMusicOpen));
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio()->isBackgroundMusicLooping());
    // Any track of the set passes, but the town track that played at the start does not.
    EXPECT_EQ(kBattleTracks.count(audio()->getBackgroundMusic()), 1u) << audio()->getBackgroundMusic();
}

TEST_F(SystemMenuTest, ChangeRoleEndsOnTheStartingPetScreenWithNoMap) {
    // A map is put in place first, otherwise the null check after the tap would prove nothing.
    kxGameMap::SetCurrGameMap(kxGameMap::create(10111));
    kxSystemLayer* settings = open<kxSystemLayer>();
    ASSERT_TRUE(eng::testing::tapCentreOf(itemCalling(settings, "OnMenuItemChangeRole")));
    // Checked before the next frame: the tap itself clears the map, while the stage changes only
    // with the frame.
    EXPECT_EQ(kxGameMap::GetCurrGameMap(), nullptr);
    frame();
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_ROLE_LIST));
    EXPECT_NE(kxUIMgr::FindUI<cvCreateActorLayer>(), nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<kxSystemLayer>(), nullptr);
}

TEST_F(SystemMenuTest, ATypedCommandIsExecutedWithoutAFrameReachingTheServer) {
    testpeer::GameServerPeer peer;
    ASSERT_TRUE(kxMsgMgr::ConnectServer(peer.host(), peer.port(), true));
    ASSERT_TRUE(peer.waitForConnections(1));
    kxActorMgr::GetInst()->AddPlayer(kxPlayer::Create());

    CheatCodeLayer* console = open<CheatCodeLayer>();
    ASSERT_NE(console, nullptr);
    ASSERT_TRUE(eng::testing::tapCentreOf(console->mEditCmd));
    // The 41 characters typed exceed what the box keeps: the text read back below ends after 32,
    // at the "t" of "to".
    ASSERT_TRUE(eng::testing::typeText("levelup 80 please, all the way to the top"));
    ASSERT_TRUE(eng::testing::pressReturn());
    EXPECT_EQ(console->mEditCmd->getText(), "levelup 80 please, all the way t");
    // Capturing starts after the typing, so the message found must come from the execute tap.
    eng::testing::LogCapture log;
    ASSERT_TRUE(eng::testing::tapCentreOf(itemCalling(console, "onExecuteClick")));
    EXPECT_TRUE(log.contains("GM console: the command is not sent"));
    frame();
    // The first frame the server reads is one sent after the command.
    FriendSystem::OnRequestCltFriendQueById(cl::FRIEND_TYPE_ADD, 4);
    // One connection delivers in order, so a frame sent by the command would have arrived ahead of
    // the friend request and been at index 0.
    ASSERT_TRUE(peer.waitForFrames(1));
    EXPECT_EQ(peer.frames()[0].msgCmd, 1140u);
    // The peer is local to this test, so the client connected to it is replaced before the peer is
    // destroyed.
    kxMsgMgr::CreateNewClient();
}

TEST_F(SystemMenuTest, AnActorsMissingAnimationIsShownInAMessageBoxOnTheNextFrame) {
    kxPlayer* player = kxPlayer::Create();
    kxActorMgr::GetInst()->AddPlayer(player);
    player->EnableActor(kxGameLayer::GetInst());
    player->Stand();
    // Standing only records the missing animation; the box is opened by the frame that follows.
    EXPECT_EQ(kxUIMgr::FindUI<MessageBoxLayer>(), nullptr);
    frame();
    MessageBoxLayer* box = kxUIMgr::FindUI<MessageBoxLayer>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mLabelMsg->getString(), "Could not found any animation object by action tid ().");
    // Undoes EnableActor, so the actor is off the game layer before the fixture is torn down.
    player->DisableActor();
}

}  // namespace
