// The level rewards: rows from the top in task order, their state and level
// text, the claim and the reward popup of the task claimed (looked up when
// shown), closing with the popup, and the tutorial of task 509001.
#include <gtest/gtest.h>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "screens/activities/cvLevelRewardLayer.h"
#include "screens/activities/cvLevelRewardLineLayer.h"
#include "screens/tasks/TaskScreensFixture.h"
#include "screens/tasks/cvTaskScreens.h"

namespace {

using namespace taskscreens;
using Line = cvLevelRewardLineLayer;

// Fixture for the level rewards. The table holds one task for each form of requirement, and a test
// gives the player just those it needs, with the state to show: 2 is not reached yet, 3 can be
// claimed, 4 has been claimed. Tests open the screen themselves after adding the tasks.
class cvLevelRewardLayerTest : public TaskScreensTest {
protected:
    void SetUp() override {
        TaskScreensTest::SetUp();
        // The claimed task id is static and outlives both screen and test, so it is cleared before
        // and after each test. Otherwise a check for 0 could see the claim of an earlier test.
        Line::lvTaskId = 0;
        // The table names the icon "lv_10" without an ending; the row looks up the frame
        // "lv_10.png", which has to be in the cache first.
        loadFrames("img/test/level.plist", {"lv_10.png"});
        writeTasks({TaskRow(509001, 5, 2).Require("1,10;").Description("Level ten").NameIcon("lv_10"),
                    TaskRow(509002, 5, 2).Require("1,15;1,20;"), TaskRow(509003, 5, 2).Require("1,30"),
                    TaskRow(509004, 5, 2), TaskRow(509005, 5, 2).Require("1,40;9;"), TaskRow(108012, 1, 1)});
    }
    void TearDown() override {
        Line::lvTaskId = 0;
        TaskScreensTest::TearDown();
    }
    // Rows are counted from the bottom: with three tasks the first one is row 2 and the last one
    // row 0. The screen must be open.
    Line* row(unsigned int i) const { return rowAt<Line>(screen->GetTableView(), i, cvLevelRewardLayer::kRowTag); }
    // Builds the expected level text with the shared formatter, so the tests compare the number
    // and not the wording.
    static std::string level(int n) { return cvTaskScreens::FormatNumber("HOW_MANY_LV_CAN_GET", n); }

    cvLevelRewardLayer* screen = nullptr;
};

TEST_F(cvLevelRewardLayerTest, RowsShowNameLevelAndStateFirstTaskOnTop) {
    addTask(509001, 2);
    addTask(509002, 3);
    addTask(509003, 4);
    screen = open<cvLevelRewardLayer>("cvLevelRewardLayer");
    ASSERT_NE(screen, nullptr);
    Line* top = row(2);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetButtonTask()->getTaskId(), 509001);
    EXPECT_EQ(top->mLabName->getString(), "Task 509001");
    EXPECT_EQ(top->mLabContent->getString(), "Level ten");
    EXPECT_EQ(top->mSprIcon->displayFrame(), eng::SpriteFrameCache::getInstance()->spriteFrameByName("lv_10.png"));
    // In state 2 the level text stands where a claimed row shows its finished mark, and the button
    // is disabled. The two labels swap in state 4.
    EXPECT_EQ(top->mLabStateNoFinish->getString(), level(10));
    EXPECT_TRUE(top->mLabStateNoFinish->isVisible());
    EXPECT_FALSE(top->mLabStateFinish->isVisible());
    EXPECT_FALSE(top->mBtnReward->isEnabled());
    Line* claimable = row(1);
    EXPECT_TRUE(claimable->mBtnReward->isEnabled());
    EXPECT_EQ(claimable->mLabStateNoFinish->getString(), level(20));  // the last entry's level stays
    Line* claimed = row(0);
    EXPECT_FALSE(claimed->mBtnReward->isEnabled());
    EXPECT_TRUE(claimed->mLabStateFinish->isVisible());
    EXPECT_FALSE(claimed->mLabStateNoFinish->isVisible());
}

TEST_F(cvLevelRewardLayerTest, AClaimSendsTheTaskAndTheReplyShowsItsRewardLookedUpThen) {
    kxTask* reward = addTask(509002, 3);
    ASSERT_TRUE(connect());
    screen = open<cvLevelRewardLayer>("cvLevelRewardLayer");
    ASSERT_NE(screen, nullptr);
    tapOn(row(0)->mBtnReward);
    EXPECT_EQ(nextTaskRequest(), (TaskRequest{1, 509002}));
    // The press keeps the id because ShowLvReward takes no argument: when the reply comes, this is
    // how it knows which task to show.
    EXPECT_EQ(Line::lvTaskId, 509002);
    // The reply: the list is redrawn, then the popup shows the claimed task.
    reward->setTaskState(4);
    screen->UpdataUI();
    // The popup call is static and does not need the list. It finds the task by the kept id only
    // now, not at the press.
    Line::ShowLvReward();
    // The fixture's links record the id of each task whose reward popup was asked for, so one
    // entry means one popup.
    EXPECT_EQ(links.rewards, std::vector<int>{509002});
    EXPECT_TRUE(row(0)->mLabStateFinish->isVisible());
    // The claimed task outlives the screen, but a task the player no longer has shows nothing.
    kxUIMgr::CloseAllUI();
    // The kept id is still 509002, but the player's list no longer has it. The lookup finds
    // nothing and the record stays at one entry.
    player->RemoveTaskById(509002);
    Line::ShowLvReward();
    EXPECT_EQ(links.rewards, std::vector<int>{509002});
}

TEST_F(cvLevelRewardLayerTest, ARowWithoutARequirementCarriesNoTask) {
    addTask(509004, 3);
    screen = open<cvLevelRewardLayer>("cvLevelRewardLayer");
    ASSERT_NE(screen, nullptr);
    // Task 509004 is in state 3 and would be claimable, but without a requirement the row gets no
    // task.
    EXPECT_EQ(row(0)->GetButtonTask(), nullptr);
    // The handler is called directly, so it runs whatever state the button is in. With no task on
    // the row it must leave the kept id at 0.
    row(0)->OnBtnReward(row(0)->mBtnReward);
    EXPECT_EQ(Line::lvTaskId, 0);
}

TEST_F(cvLevelRewardLayerTest, AnEntryWithoutItsLevelShowsNoLevel) {
    // The requirement is "1,40;9;". The entry "9" has no second number, so it does not replace the
    // 40 read before it.
    addTask(509005, 2);
    screen = open<cvLevelRewardLayer>("cvLevelRewardLayer");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(row(0)->mLabStateNoFinish->getString(), level(40));  // the short "9" is passed over
    EXPECT_EQ(row(0)->GetButtonTask()->getTaskId(), 509005);
}

TEST_F(cvLevelRewardLayerTest, ClosingClosesTheRewardPopupToo) {
    // No task was added: the screen opens with an empty list and can still be closed.
    screen = open<cvLevelRewardLayer>("cvLevelRewardLayer");
    ASSERT_NE(screen, nullptr);
    tapOn(screen->mBtnClosed);
    // The popup belongs to another part of the program, so the test counts the close call that the
    // links record.
    EXPECT_EQ(links.closes, 1);
    EXPECT_EQ(kxUIMgr::FindUI<cvLevelRewardLayer>(), nullptr);
}

TEST_F(cvLevelRewardLayerTest, TheTutorialClaimsTask509001ThenPointsAtTheCloseButton) {
    addTask(108012, 2);
    // State 3 makes the reward claimable, so the button the tutorial points at can really be
    // pressed.
    addTask(509001, 3);
    screen = open<cvLevelRewardLayer>("cvLevelRewardLayer");
    ASSERT_NE(screen, nullptr);
    GuideManager* guide = GuideManager::GetInst();
    EXPECT_EQ(guide->GetGuideTarget(), nullptr);
    // The target is not set while the screen opens but in a later step, so time has to pass before
    // the row and its button are looked up.
    eng::testing::stepSeconds(0.02);
    Line* target = row(0);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(guide->GetGuideTarget(), target->mBtnReward);
    frame();
    // The button's position is relative to its parent, so the parent converts it to the world
    // point that the touch needs.
    eng::testing::tap(target->mBtnReward->getParent()->convertToWorldSpace(target->mBtnReward->getPosition()));
    EXPECT_EQ(Line::lvTaskId, 509001);  // the claim was pressed
    // The press on the reward moves the tutorial on at once, with no reply from a server in
    // between.
    EXPECT_EQ(guide->GetGuideTarget(), screen->mBtnClosed);
    frame();
    eng::testing::tap(screen->mBtnClosed->getParent()->convertToWorldSpace(screen->mBtnClosed->getPosition()));
    EXPECT_EQ(kxUIMgr::FindUI<cvLevelRewardLayer>(), nullptr);
}

}  // namespace
