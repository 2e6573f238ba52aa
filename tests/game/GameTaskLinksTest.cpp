// What the task and activity screens ask of the features beside them, as the
// game answers it once the root node has registered the answers.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/entity/kxPlayer.h"
#include "core/entity/kxTask.h"
#include "core/flow/GameStage.h"
#include "core/flow/GameWorld.h"
#include "core/mgr/kxActorMgr.h"
#include "core/utils/PlaceholderCalls.h"
#include "screens/home/cvRewardTipLayer.h"
#include "screens/raid/cvLiangCheLayer.h"
#include "screens/tasks/kxTaskLinksPort.h"
#include "ui/kxUIMgr.h"

namespace {

class GameTaskLinksTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        launch();
        ASSERT_TRUE(frame());
        ClearPlaceholderCalls();
        kxActorMgr::GetInst()->AddPlayer(kxPlayer::Create());
    }
};

TEST_F(GameTaskLinksTest, TheRaidTheBattleAndTheRewardPopup) {
    ASSERT_NE(kxTaskLinksPort::Get(), nullptr);
    kxTaskLinksPort::Raid(2);
    EXPECT_NE(kxUIMgr::FindUI<cvLiangCheLayer>(), nullptr);
    EXPECT_EQ(cvLiangCheLayer::GetBattleMode(), 2);
    EXPECT_EQ(GameWorld::GetInst()->getBattleMode(), BATTLE_MODE_LC_TEAM);
    EXPECT_EQ(kxActorMgr::GetInst()->getOwnerPlayer()->GetCheData(2).size(), 6u) << "the caches are built";
    cvLiangCheLayer::ResetBattleMode();
    kxTaskLinksPort::BattleStart(10111);
    EXPECT_EQ(PlaceholderCallCount("cvBattleSys::RequestBattleStart"), 1);
    kxTask* task = kxTask::Create();
    kxTaskLinksPort::Reward(task);
    EXPECT_NE(kxUIMgr::FindUI<cvRewardTipLayer>(), nullptr);
    EXPECT_EQ(PlaceholderCallCount("cvRewardTipLayer::ShowReward"), 1);
    kxTaskLinksPort::CloseReward();
    EXPECT_EQ(kxUIMgr::FindUI<cvRewardTipLayer>(), nullptr);
    kxTaskLinksPort::Reward(nullptr);  // no task: nothing opens
    EXPECT_EQ(kxUIMgr::FindUI<cvRewardTipLayer>(), nullptr);
}

}  // namespace
