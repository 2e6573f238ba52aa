// The assistant panel: the points and their bar (capped at full), the rows
// and their go rules, the four chests with their claim and reward popup (the
// chest looked up when shown), the tabs to the small helper and the touch
// that closes the panel.
#include <gtest/gtest.h>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "screens/activities/cvAssistantPanel.h"
#include "screens/activities/cvAssistantPanelLine.h"
#include "screens/activities/cvSmallHelperLayer.h"
#include "screens/market/cvStockLayer.h"
#include "screens/tasks/TaskScreensFixture.h"

namespace {

using namespace taskscreens;
using Line = cvAssistantPanelLine;

// Every test starts with the same nine table rows. Tasks 301 to 304 have 1 as their third value
// and are the panel's rows; 311 to 315 have 2 and are chests. A task appears once a test adds it
// to the player, and that has to happen before the panel opens.
class cvAssistantPanelTest : public TaskScreensTest {
protected:
    void SetUp() override {
        TaskScreensTest::SetUp();
        // The links cover the go rules: "1,10111" leads to battle 10111, "2,5" to panel 5, "1"
        // lacks its argument and "2,9" names a panel out of range. The first task has two bonus
        // entries so that the row's choice of the last one, with count 10, can be seen.
        writeTasks({TaskRow(301, 3, 1).Name("Fight").Bonus("1,2,100;1,20,10;").Link("1,10111"),
                    TaskRow(302, 3, 1).Name("Trade").Bonus("1,20,5").Link("2,5"),
                    TaskRow(303, 3, 1).Name("Idle").Link("1"), TaskRow(304, 3, 1).Name("Lost").Link("2,9"),
                    TaskRow(311, 3, 2), TaskRow(312, 3, 2), TaskRow(313, 3, 2), TaskRow(314, 3, 2),
                    TaskRow(315, 3, 2)});
    }
    // Keeps the panel in the member that rowOf reads, so it must run before rowOf.
    cvAssistantPanel* openPanel() {
        panel = open<cvAssistantPanel>("cvAssistantPanel");
        return panel;
    }
    // Finds a row by the task stored as user data on its button, which keeps the tests free of the
    // cell order. Cells without a row are passed over, and a task that is not listed gives null.
    Line* rowOf(int taskId) const {
        for (unsigned int i = 0; i < panel->numberOfCellsInTableView(nullptr); ++i) {
            Line* row = rowAt<Line>(panel->GetTableView(), i, cvAssistantPanel::kRowTag);
            kxTask* task = row ? static_cast<kxTask*>(row->mBtnState->getUserData()) : nullptr;
            if (task && task->getTaskId() == taskId) return row;
        }
        return nullptr;
    }
    cvAssistantPanel* panel = nullptr;
};

// The bar's scale is the points divided by 200: 150 gives 0.75. Above 200 the bar stays at 1 while
// the text still shows the real number, as in 250/200.
TEST_F(cvAssistantPanelTest, ThePointsTextAndTheBarStoppingAtFull) {
    struct Case {
        int points;
        const char* text;
        float bar;
    };
    for (const Case& c : {Case{0, "0/200", 0.0f}, Case{150, "150/200", 0.75f}, Case{200, "200/200", 1.0f},
                          Case{250, "250/200", 1.0f}}) {
        player->setActivePoint(c.points);
        ASSERT_NE(openPanel(), nullptr);
        EXPECT_EQ(panel->mLabProgressNum->getString(), c.text);
        EXPECT_FLOAT_EQ(panel->mSprProgress->getScaleX(), c.bar) << c.points;
        // Closed after each case, so that the next one opens a panel that reads the new points.
        kxUIMgr::CloseAllUI();
    }
}

TEST_F(cvAssistantPanelTest, RowsShowNameTimesPointsAndStateFirstTaskOnTop) {
    kxTask* fight = addTask(301, 2);
    fight->setTaskDoTimes(3);
    addTask(302, 4);
    ASSERT_NE(openPanel(), nullptr);
    // With two tasks the first one is in cell 1, the higher index, because the table's cells are
    // filled in reverse order.
    Line* top = rowAt<Line>(panel->GetTableView(), 1, cvAssistantPanel::kRowTag);
    ASSERT_EQ(top, rowOf(301));
    EXPECT_EQ(top->mLabAssName->getString(), "Fight");
    EXPECT_EQ(top->mLabNum->getString(), "3");
    EXPECT_EQ(top->mLabAssNum->getString(), "10");  // the count of the last entry
    EXPECT_TRUE(top->mBtnState->isEnabled());
    EXPECT_TRUE(top->mLabStateing->isVisible());
    EXPECT_FALSE(top->mLabStated->isVisible());
    Line* done = rowOf(302);
    EXPECT_FALSE(done->mBtnState->isEnabled());
    EXPECT_TRUE(done->mLabStated->isVisible());
    EXPECT_FALSE(done->mLabStateing->isVisible());
}

// State 2 is running and state 1 is not. The taps that keep the panel open come first, and the one
// that closes it comes last, because the rows are looked up in the open panel.
TEST_F(cvAssistantPanelTest, TheGoButtonLeadsToABattleOrAPanelWhenTheTaskIsRunning) {
    addTask(301, 2);
    addTask(302, 2);
    addTask(303, 2);
    addTask(304, 1);
    ASSERT_NE(openPanel(), nullptr);
    recordChapter(10111);
    tapOn(rowOf(301)->mBtnState);  // no pet in the formation: the toast, the panel stays
    EXPECT_EQ(battleAsked(), 0);
    EXPECT_NE(kxUIMgr::FindUI<cvAssistantPanel>(), nullptr);
    // The same button is tapped again with a pet in place, so the formation is the one thing that
    // differs between the toast and the battle.
    putPetInFormation();
    tapOn(rowOf(301)->mBtnState);
    EXPECT_EQ(battleAsked(), 10111);
    EXPECT_NE(kxUIMgr::FindUI<cvAssistantPanel>(), nullptr);
    tapOn(rowOf(303)->mBtnState);  // a link without its argument leads nowhere
    tapOn(rowOf(304)->mBtnState);  // not running: its enabled button does nothing
    EXPECT_NE(kxUIMgr::FindUI<cvAssistantPanel>(), nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<cvStockLayer>(), nullptr);
    tapOn(rowOf(302)->mBtnState);  // panel 5: the trade market
    EXPECT_EQ(kxUIMgr::FindUI<cvAssistantPanel>(), nullptr);
    EXPECT_NE(kxUIMgr::FindUI<cvStockLayer>(), nullptr);
}

TEST_F(cvAssistantPanelTest, APanelNumberOutsideOneToSevenOnlyClosesThePanel) {
    addTask(304, 2);
    ASSERT_NE(openPanel(), nullptr);
    // Counted while the panel is open. Exactly one child less afterwards means the panel went and
    // no other screen took its place.
    const unsigned int before = kxUIMgr::GetUILayer()->getChildrenCount();
    tapOn(rowOf(304)->mBtnState);
    EXPECT_EQ(kxUIMgr::FindUI<cvAssistantPanel>(), nullptr);
    EXPECT_EQ(kxUIMgr::GetUILayer()->getChildrenCount(), before - 1);
}

// The chests take the tasks in the order they were added. A tap remembers the chest's id first,
// and ShowRewardTip later uses that id to look up the task again.
TEST_F(cvAssistantPanelTest, TheFourChestsTheirClaimAndTheRewardOfTheChestTapped) {
    kxTask* first = addTask(311, 3);
    addTask(312, 2);
    addTask(313, 4);
    addTask(314, 1);
    addTask(315, 3);  // a fifth chest is not shown
    ASSERT_TRUE(connect());
    ASSERT_NE(openPanel(), nullptr);
    struct Case {
        bool enabled, mark;
    };
    // The states are 3, 2, 4 and 1. Only state 3 can be claimed, so only that button is enabled;
    // the mark shows for states 3 and 4, so a claimed chest keeps it.
    const Case expected[] = {{true, true}, {false, false}, {false, true}, {false, false}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(panel->mBtnReward[k]->isEnabled(), expected[k].enabled) << k;
        EXPECT_EQ(panel->mBtnReward[k]->isSelected(), !expected[k].enabled) << k;
        EXPECT_EQ(panel->mSprFinish[k]->isVisible(), expected[k].mark) << k;
    }
    tapOn(panel->mBtnReward[0]);
    EXPECT_EQ(nextTaskRequest(), (TaskRequest{1, 311}));
    EXPECT_EQ(panel->GetLastChestId(), 311);
    // The reply: the chests again, then the popup of the chest tapped.
    first->setTaskState(4);
    panel->ShowBtnState();
    panel->ShowRewardTip();
    EXPECT_FALSE(panel->mBtnReward[0]->isEnabled());
    EXPECT_TRUE(panel->mSprFinish[0]->isVisible());
    EXPECT_EQ(links.rewards, std::vector<int>{311});
    // The handler is called directly because this chest's button is disabled and a tap would not
    // reach it.
    panel->OnBtnReward2(nullptr);  // running: remembered, not claimed
    EXPECT_EQ(panel->GetLastChestId(), 312);
    EXPECT_TRUE(sentNothingMore());
    player->RemoveTaskById(312);  // a chest the player no longer has shows nothing
    panel->ShowRewardTip();
    // The remembered id 312 no longer finds a task, so the list of popups still holds just the
    // first reward.
    EXPECT_EQ(links.rewards, std::vector<int>{311});
}

// Both tabs close the panel and open the same helper screen. They differ in the page it starts on,
// so exactly one of the two sprites may be visible.
TEST_F(cvAssistantPanelTest, TheGuideAndFaqTabsOpenTheSmallHelperOnTheirPage) {
    for (bool faq : {false, true}) {
        SCOPED_TRACE(faq ? "FAQ" : "guide");
        ASSERT_NE(openPanel(), nullptr);
        if (faq) {
            panel->OnBtnFAQ(nullptr);
        } else {
            panel->OnBtnZhiyin(nullptr);
        }
        EXPECT_EQ(kxUIMgr::FindUI<cvAssistantPanel>(), nullptr);
        cvSmallHelperLayer* helper = kxUIMgr::FindUI<cvSmallHelperLayer>();
        ASSERT_NE(helper, nullptr);
        EXPECT_EQ(helper->mSprFAQ->isVisible(), faq);
        EXPECT_EQ(helper->mSprZhiyin->isVisible(), !faq);
        kxUIMgr::CloseAllUI();
    }
}

// The tap misses the buttons, so it is the panel's own touch handling that has to close it.
TEST_F(cvAssistantPanelTest, ATouchOnThePanelItselfClosesIt) {
    ASSERT_NE(openPanel(), nullptr);
    frame();
    eng::testing::tap(eng::Point(1250, 20));  // no button there
    frame();
    EXPECT_EQ(kxUIMgr::FindUI<cvAssistantPanel>(), nullptr);
}

}  // namespace
