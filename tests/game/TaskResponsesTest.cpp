// The task replies in the running game reach the task and activity screens
// when they are open: the task list, the assistant panel and the level
// rewards after a claim, the inn after a meal and the tribute after a
// tribute, each redrawn from the player's state; the reward popups they open
// are the game's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "base/table/CXmlReader.h"
#include "core/cvLoginSys.h"
#include "core/kxMainSys.h"
#include "engine/Armature.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/testing/ManualClock.h"
#include "network/AwaitedAnswers.h"
#include "network/MessageListener.h"
#include "protos/CltInfoResult.pb.h"
#include "screens/activities/cvAssistantPanel.h"
#include "screens/activities/cvHostelLayer.h"
#include "screens/activities/cvLevelRewardLayer.h"
#include "screens/activities/cvLevelRewardLineLayer.h"
#include "screens/activities/cvTributeLayer.h"
#include "screens/home/cvRewardTipLayer.h"
#include "screens/tasks/TaskTable.h"
#include "screens/tasks/cvTask40Layer.h"
#include "screens/tasks/cvTask40LineLayer.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxTask.h"
#include "ui/UiText.h"
#include "ui/kxUIMgr.h"

namespace {

using taskscreens::TaskRow;

class TaskResponsesTest : public GameWithPlayerTest {
protected:
    void SetUp() override {
        GameWithPlayerTest::SetUp();
        kxUIMgr::CloseAllUI();
        setenv("TZ", "UTC0", 1);
        tzset();
        std::tm noon{};
        noon.tm_year = 2026 - 1900;
        noon.tm_mon = 5;
        noon.tm_mday = 15;
        noon.tm_hour = 12;
        noon.tm_min = 30;
        clock = std::make_unique<eng::testing::ManualClock>(eng::Clock::makeTime(noon));
        // The writable folder leads the file lookup.
        folders.writeWritable("data/xml/task.xml",
                              taskscreens::TaskTableXml({TaskRow(20001, 1, 1), TaskRow(30201, 3, 2).Bonus("1,3001,2"),
                                                         TaskRow(50101, 5, 1).Times("0,0,0,12", "0,0,0,13").Bonus("1,5,30"),
                                                         TaskRow(50201, 5, 2).Bonus("1,3001,1").Require("1,10"),
                                                         TaskRow(50301, 5, 3).Bonus("1,3001,1").Require("1,7")}));
        CXmlReader::GetInstance()->ReadTaskList();
        cvLevelRewardLineLayer::lvTaskId = 0;
    }
    void TearDown() override {
        cvLevelRewardLineLayer::lvTaskId = 0;
        clock.reset();
        unsetenv("TZ");
        tzset();
        GameWithPlayerTest::TearDown();
    }
    kxTask* addTask(int id, int state) { return taskscreens::GiveTask(player, id, state); }
    template <class T>
    T* openAs(const char* className) {
        return dynamic_cast<T*>(openScreen(className));
    }
    // The reward popups open with the claimed task's rewards in their grid.
    static int rewardPopupsShown() {
        int shown = 0;
        for (eng::Ref* child : *kxUIMgr::GetUILayer()->getChildren()) {
            auto* popup = dynamic_cast<cvRewardTipLayer*>(child);
            if (popup && !popup->GetCells().empty()) ++shown;
        }
        return shown;
    }

    std::unique_ptr<eng::testing::ManualClock> clock;
};

// The generic result of a task request of that sub-command (0: it succeeded).
void genericResult(int subCmd, int result = 0) {
    AwaitedAnswers::Sent(1161, subCmd);  // the request it answers
    cl::CltInfoResult info;
    info.set_msg_cmd(1161);
    info.set_sub_cmd(static_cast<uint32_t>(subCmd));
    info.set_result(static_cast<uint32_t>(result));
    const std::string body = info.SerializeAsString();
    EXPECT_TRUE(g_MsgListener.OnRecv(1000, body.data(), static_cast<int>(body.size())));
}

// Each reply arrives either as the facade's response or as the generic result it comes from.
struct Delivery {
    const char* name;
    std::function<void(int subCmd)> deliver;
};

std::vector<Delivery> deliveries() {
    return {
        {"response", [](int subCmd) {
             if (subCmd == 1) kxMainSys::OnResponceTaskRW();
             if (subCmd == 2) kxMainSys::OnResponceRest();
             if (subCmd == 3) kxMainSys::OnResponceJinGong();
         }},
        {"generic result", [](int subCmd) { genericResult(subCmd); }},
    };
}

TEST_F(TaskResponsesTest, AClaimRedrawsTheTaskListTheChestsAndTheLevelRewardsWithTheirPopups) {
    for (const Delivery& d : deliveries()) {
        SCOPED_TRACE(d.name);
        player->CleanupTaskList();
        kxTask* main = addTask(20001, 3);
        kxTask* chest = addTask(30201, 3);
        kxTask* level = addTask(50201, 3);
        d.deliver(1);  // nothing open: nothing opens
        EXPECT_EQ(kxUIMgr::FindUI<cvRewardTipLayer>(), nullptr);

        auto* tasks = openAs<cvTask40Layer>("cvTask40Layer");
        auto* panel = openAs<cvAssistantPanel>("cvAssistantPanel");
        auto* rewards = openAs<cvLevelRewardLayer>("cvLevelRewardLayer");
        ASSERT_TRUE(tasks && panel && rewards);
        panel->OnBtnReward1(nullptr);  // the chest tapped
        cvLevelRewardLineLayer::lvTaskId = 50201;  // the level reward claimed
        main->setTaskState(4);
        chest->setTaskState(4);
        level->setTaskState(4);
        genericResult(1, 1701);  // a refused claim redraws nothing
        auto* shown = dynamic_cast<cvTask40LineLayer*>(tasks->GetTableView()->cellAtIndex(0)->getChildByTag(10));
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->mBtnAward->isEnabled());
        EXPECT_EQ(rewardPopupsShown(), 0);
        d.deliver(1);
        auto* row = dynamic_cast<cvTask40LineLayer*>(tasks->GetTableView()->cellAtIndex(0)->getChildByTag(10));
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->mBtnAward->isEnabled());
        EXPECT_FALSE(panel->mBtnReward[0]->isEnabled());
        EXPECT_TRUE(panel->mSprFinish[0]->isVisible());
        auto* line = dynamic_cast<cvLevelRewardLineLayer*>(rewards->GetTableView()->cellAtIndex(0)->getChildByTag(10));
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->mLabStateFinish->isVisible());
        EXPECT_EQ(rewardPopupsShown(), 2);  // the chest's and the level reward's
        EXPECT_NE(kxUIMgr::FindUI<cvRewardTipLayer>(), nullptr);
        kxUIMgr::CloseAllUI();
    }
}

TEST_F(TaskResponsesTest, AMealRedrawsTheInnAndATributeTheTribute) {
    for (const Delivery& d : deliveries()) {
        SCOPED_TRACE(d.name);
        player->CleanupTaskList();
        kxTask* lunch = addTask(50101, 2);
        addTask(50301, 2);
        player->setContinuousTributeDays(6);
        auto* inn = openAs<cvHostelLayer>("cvHostelLayer");
        auto* tribute = openAs<cvTributeLayer>("cvTributeLayer");
        ASSERT_TRUE(inn && tribute);
        EXPECT_EQ(inn->mLabIsOpen1->getString(), UiText("HOSTEL_STATE_OPEN"));
        lunch->setTaskState(4);
        d.deliver(2);
        EXPECT_EQ(inn->mLabIsOpen1->getString(), UiText("RET_TASK_ALREADY_REST"));

        player->setContinuousTributeDays(7);
        d.deliver(3);
        EXPECT_EQ(rewardPopupsShown(), 1);  // the seven-day target was reached
        EXPECT_TRUE(tribute->GetEffect()->isVisible());
        kxUIMgr::CloseAllUI();
    }
}

}  // namespace
