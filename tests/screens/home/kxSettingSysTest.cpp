// The settings screen's change-role action.
#include <gtest/gtest.h>

#include "core/flow/GameStage.h"
#include "core/flow/GameWorld.h"
#include "engine/Node.h"
#include "screens/home/kxSettingSys.h"
#include "ui/UiFixture.h"

namespace {

using SettingSysTest = UiTest;

TEST_F(SettingSysTest, ChangeRoleRequestsTheRoleListAndLetsTheMapGo) {
    enterStage(GAME_STAGE_MAIN_SCENE);
    kxGameLayer::GetInst()->SetGameMap(eng::Node::create());
    kxSettingSys::DoChangeRole();
    EXPECT_EQ(GameWorld::GetInst()->GetRequestedStage(), GAME_STAGE_ROLE_LIST);
    EXPECT_EQ(kxGameLayer::GetInst()->GetGameMap(), nullptr);
    GameWorld::GetInst()->Update(0.0f);
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_ROLE_LIST));
}

}  // namespace

#include "ui/CheatCodeLayer.h"
#include "ui/kxUILayer.h"
#include "ui/kxUIMgr.h"

namespace {

TEST_F(SettingSysTest, TheCommandReplyClosesAnOpenConsoleAndNothingElse) {
    kxSettingSys::ExecuteCmdResponse();  // none open: nothing
    CheatCodeLayer* console = CheatCodeLayer::create();
    kxUILayer::GetInst()->addChild(console);
    kxSettingSys::ExecuteCmdResponse();
    EXPECT_EQ(kxUIMgr::FindUI<CheatCodeLayer>(), nullptr);
}

}  // namespace
