// The settings screen's change-role action and the GM console's command.
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/testing/LogCapture.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "protos/CltOther.pb.h"
#include "screens/ConnectedUiTest.h"
#include "screens/friends/FriendSystem.h"
#include "screens/home/kxSettingSys.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/CheatCodeLayer.h"
#include "ui/kxUILayer.h"
#include "ui/kxUIMgr.h"

namespace {

// Calls the static actions of the settings system directly and reads their effects in the
// requested stage, the UI layer, the log and what the connected peer receives. The stage change
// needs an update of the game world before it takes effect. The player added for the console
// command lives in the actor manager, which is deleted after each test.
class SettingSysTest : public ConnectedUiTest {
protected:
    // Runs before the base class's own teardown, so that no later test finds an owner player left
    // over from this one.
    void TearDown() override {
        kxActorMgr::DeleteInst();
        ConnectedUiTest::TearDown();
    }
};

TEST_F(SettingSysTest, ChangeRoleRequestsTheRoleListAndLetsTheMapGo) {
    enterStage(GAME_STAGE_MAIN_SCENE);
    kxGameLayer::GetInst()->SetGameMap(eng::Node::create());
    kxSettingSys::DoChangeRole();
    // So far the stage is only requested, while the map is already gone; the update below makes
    // the change.
    EXPECT_EQ(GameWorld::GetInst()->GetRequestedStage(), GAME_STAGE_ROLE_LIST);
    EXPECT_EQ(kxGameLayer::GetInst()->GetGameMap(), nullptr);
    GameWorld::GetInst()->Update(0.0f);
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_ROLE_LIST));
}

TEST_F(SettingSysTest, TheCommandReplyClosesAnOpenConsoleAndNothingElse) {
    kxSettingSys::ExecuteCmdResponse();  // none open: nothing
    CheatCodeLayer* console = CheatCodeLayer::create();
    kxUILayer::GetInst()->addChild(console);
    kxSettingSys::ExecuteCmdResponse();
    EXPECT_EQ(kxUIMgr::FindUI<CheatCodeLayer>(), nullptr);
}

TEST_F(SettingSysTest, ACommandIsNeverSentWithOrWithoutAPlayerAndTheLogSaysSo) {
    ASSERT_TRUE(connect());
    eng::testing::LogCapture log;
    kxSettingSys::DoExecuteCmd("additem 1001 99");
    EXPECT_TRUE(log.contains("GM console: no player is logged in, nothing is sent"));
    kxActorMgr::GetInst()->AddPlayer(kxPlayer::Create());
    ASSERT_NE(kxActorMgr::GetInst()->getOwnerPlayer(), nullptr);
    kxSettingSys::DoExecuteCmd("additem 1001 99");
    EXPECT_TRUE(log.contains("GM console: the command is not sent, the game defines no request for it"));
    // The next frame the peer reads is one sent after them.
    FriendSystem::OnRequestCltFriendQueById(cl::FRIEND_TYPE_ADD, 4);
    // A frame sent by either command would have been read here first, ahead of the friend request.
    nextBody(1140);
}

}  // namespace
