// What the task and activity screens ask of the features beside them, as the
// game answers it once the root node has registered the answers, and the
// battle of a zone, which the task screens ask of the battle facade itself.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "protos/CltInstance.pb.h"
#include "screens/home/cvRewardTipLayer.h"
#include "screens/raid/cvLiangCheLayer.h"
#include "screens/tasks/cvTaskScreens.h"
#include "screens/tasks/kxTaskLinksPort.h"
#include "state/entity/cvPet.h"
#include "state/entity/InstanceSeverData.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxTask.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/kxUIMgr.h"

namespace {

class GameTaskLinksTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        launch();
        ASSERT_TRUE(frame());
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
    cl::CltChapterUpdate update;
    update.add_data()->set_chapter_id(10111);
    InstanceSeverData::GetInst()->SetData(update);
    cvPet* pet = cvPet::Create();  // in the formation, so that the battle may start
    pet->setPetThisId(501);
    cvPet::cvPetProperty_s property;
    property.Set(PET_ATTR_PROPERTY_WZ, 1);
    pet->setPetProperty(property);
    kxActorMgr::GetInst()->getOwnerPlayer()->AddPet(pet);
    cvTaskScreens::GoToBattle(10111);
    EXPECT_EQ(GameWorld::GetInst()->getEnterMapId(), 10111) << "the battle facade asked for the zone";
    InstanceSeverData::DeleteInst();
    kxTask* task = kxTask::Create();
    task->setTaskId(10000);  // a bundled task with one reward
    task->LoadTaskLocalData();
    kxTaskLinksPort::Reward(task);
    auto* popup = kxUIMgr::FindUI<cvRewardTipLayer>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->GetCells().empty());  // the task's rewards in the grid
    kxTaskLinksPort::CloseReward();
    EXPECT_EQ(kxUIMgr::FindUI<cvRewardTipLayer>(), nullptr);
    kxTaskLinksPort::Reward(nullptr);  // no task: nothing opens
    EXPECT_EQ(kxUIMgr::FindUI<cvRewardTipLayer>(), nullptr);
}

}  // namespace
