// The home screen's tip marks with the server-corrected time of the player's
// one-second timer: the shop's free draw, the activities (assistant, tribute,
// inn hours, level rewards, activity windows) and the completed main task.
#include <gtest/gtest.h>

#include <string>

#include "HomeFixture.h"
#include "engine/Armature.h"
#include "engine/MenuItem.h"
#include "state/entity/kxLottery.h"

namespace {

// Builds one row of the task table; the cells a test does not vary are fixed. An empty begin or
// end time becomes an element without content, which is how a meal without hours is made.
std::string taskRow(int id, int type, int subType, const std::string& begin = "", const std::string& end = "") {
    auto text = [](const char* name, const std::string& value) {
        return value.empty() ? "<" + std::string(name) + "/>"
                             : "<" + std::string(name) + ">" + value + "</" + name + ">";
    };
    return "  <task><id>" + std::to_string(id) + "</id><name>T</name><name_icon>n</name_icon><icon>i</icon><type>" +
           std::to_string(type) + "</type><sub_type>" + std::to_string(subType) +
           "</sub_type><pre_task_id>0</pre_task_id><display_condition>0</display_condition>"
           "<description>d</description><bonus/><require/><limit_time_type>0</limit_time_type>" +
           text("limit_begin_time", begin) + text("limit_end_time", end) + "<link/></task>\n";
}

// The cooldown is given in minutes while the draw times are in seconds: a value of 10 ends 600
// seconds after the last draw.
std::string lotteryRow(int id, int type, int cooldownMinutes, int freeMax) {
    return "  <lottery><id>" + std::to_string(id) + "</id><type>" + std::to_string(type) +
           "</type><draw_count>1</draw_count><cooldown_time>" + std::to_string(cooldownMinutes) +
           "</cooldown_time><free_max>" + std::to_string(freeMax) + "</free_max><price>100</price></lottery>\n";
}

// The first window is given in minutes of the day: start 600 and valid 60 run from 10:00 to 11:00.
// The second is fixed at 0 for 1440 minutes, the whole day, so code that also counted it would
// show a tip at hours where the tests expect none.
std::string activityRow(int id, int start, int valid, int openLevel) {
    return "  <activity><id>" + std::to_string(id) + "</id><start1>" + std::to_string(start) + "</start1><valid1>" +
           std::to_string(valid) + "</valid1><start2>0</start2><valid2>1440</valid2><resource>1</resource><open_level>" +
           std::to_string(openLevel) + "</open_level><name>A</name><desc>D</desc></activity>\n";
}

constexpr int kAssistant = 20001;                 // type 3, sub-type 3
constexpr int kInnLunch = 30001, kInnDinner = 30002;  // type 5, sub-type 1
constexpr int kLevelReward = 30101;               // type 5, sub-type 2
constexpr int kMain = 10000;                      // type 1

// Time is passed to the checks as an argument, so a test picks the moment itself and does not
// depend on the clock.
class HomeTipsTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        // Half past three lies between the default meals, 11 to 13 and 17 to 19, so the inn adds
        // no tip at this moment.
        now = localTime(2024, 5, 14, 15, 30);
        player->setLastTributeTime(static_cast<int>(now));  // a tribute today: not due again until 04:00 tomorrow
        player->setLevel(20);
    }
    // Only the fourth number of a time matters here, so "1,1,1,11" means 11 o'clock. Call this
    // before writeActivities(), which reads the tables.
    void writeTasks(const std::string& lunchBegin = "1,1,1,11", const std::string& lunchEnd = "1,1,1,13",
                    const std::string& dinnerBegin = "1,1,1,17", const std::string& dinnerEnd = "1,1,1,19") {
        writeTable("task.xml", taskRow(kMain, 1, 1) + taskRow(kAssistant, 3, 3) +
                                   taskRow(kInnLunch, 5, 1, lunchBegin, lunchEnd) +
                                   taskRow(kInnDinner, 5, 1, dinnerBegin, dinnerEnd) + taskRow(kLevelReward, 5, 2));
    }
    // An activity of another kind, which never counts, unless rows are given;
    // then the tables are read, so that tasks given from now on find their records.
    void writeActivities(const std::string& rows = activityRow(3, 0, 1440, 1)) {
        writeTable("activity.xml", rows);
        readTables();
    }
    bool bonusTip() const { return hasTip(home->mBtnBonus); }
    bool storeTip() const { return hasTip(home->mBtnStore); }

    long now = 0;
};

TEST_F(HomeTipsTest, AFreeDrawShowsTheShopTip) {
    // Row 2 has no free draws at all, yet its case with 9 used must show the tip: for type 0 the
    // count is not looked at.
    writeTable("lottery.xml", lotteryRow(1, 1, 10, 2) + lotteryRow(2, 0, 10, 0) + lotteryRow(3, 1, 0, 5) +
                                  lotteryRow(4, 5, 10, 5));
    openHome();
    struct Case {
        int sysId;
        long lastDraw;
        int freeUsed;
        bool tip;
    };
    // The rows with a last draw of 0 lie far in the past, so an unfinished cooldown cannot be what
    // keeps their tip away.
    const Case cases[] = {
        {1, now - 600, 0, true},   // type 1: the cooldown has just passed, free draws left
        {1, now - 599, 0, false},  // not yet
        {1, now - 600, 2, false},  // no free draw left
        {2, now - 600, 9, true},   // type 0: the cooldown alone
        {2, now - 10, 0, false},
        {3, 0, 0, false},        // no cooldown: never
        {4, 0, 0, false},        // another type: never
        {99, 0, 0, false},       // no lottery row: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sysId);
        kxLottery* lottery = kxLottery::Create();
        lottery->setSysId(c.sysId);
        lottery->setLasttime(static_cast<int>(c.lastDraw));
        lottery->setFreecount(c.freeUsed);
        eng::Array* draws = eng::Array::create();
        draws->addObject(lottery);
        // Replaces the whole list with a single draw, so the result belongs to this case alone.
        // The screen is kept between cases, so a tip shown by one must be taken off by the next
        // that expects none.
        player->setChoukaArray(draws);
        home->IsStoreChouKaFree(now);
        EXPECT_EQ(storeTip(), c.tip);
    }
}

TEST_F(HomeTipsTest, TheTipMarkSitsAtTheTopRightCornerOrAboveTheShop) {
    openHome();
    eng::MenuItem* store = home->mBtnStore;
    home->ShowAniTip(store);
    // The second call must not add another mark, hence the single child expected below.
    home->ShowAniTip(store);
    ASSERT_EQ(store->getChildrenCount(), 1u);
    auto* tip = static_cast<eng::Armature*>(store->getChildByTag(cvBaseMainViewLayer::kTipTag));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getName(), "tip");
    EXPECT_EQ(tip->getZOrder(), 1);
    const eng::Size size = store->getContentSize();
    EXPECT_EQ(tip->getPosition(), eng::Point(size.width - 20, size.height - 20));
    links.shopOpen = true;
    home->ShowAniTip(store);
    // The mark is looked up again because the second call may have replaced it. With the shop open
    // it sits 100 left of the right edge and 30 above the top.
    tip = static_cast<eng::Armature*>(store->getChildByTag(cvBaseMainViewLayer::kTipTag));
    EXPECT_EQ(tip->getPosition(), eng::Point(size.width - 100, size.height + 30));
}

TEST_F(HomeTipsTest, TheTributeIsDueFromFourOClockTheMorningAfter) {
    writeTasks();
    writeActivities();
    openHome();
    // Both hours belong to 14 May and both lead to 04:00 on the 15th. A tribute at 02:00 therefore
    // waits 26 hours, not two: the day counted is the calendar day, not one that begins at four.
    for (int hour : {23, 2}) {
        SCOPED_TRACE(hour);
        const long tribute = localTime(2024, 5, 14, hour, 0);
        player->setLastTributeTime(static_cast<int>(tribute));
        const long morning = localTime(2024, 5, 15, 4, 0);
        EXPECT_EQ(cvBaseMainViewLayer::NextTributeTime(tribute), morning);
        // One second early shows nothing and the exact second does. In the second round this check
        // also proves that the mark left by the first is removed.
        home->CheckActivityTip(morning - 1);
        EXPECT_FALSE(bonusTip());
        home->CheckActivityTip(morning);
        EXPECT_TRUE(bonusTip());
    }
    // Across the end of a month.
    EXPECT_EQ(cvBaseMainViewLayer::NextTributeTime(localTime(2024, 5, 31, 12)), localTime(2024, 6, 1, 4));
}

TEST_F(HomeTipsTest, TheInnCountsInsideEitherMealsHoursWhenBothMealsAreOpen) {
    writeTasks();
    writeActivities();
    giveTask(kInnLunch, 2);
    giveTask(kInnDinner, 2);
    openHome();
    struct Case {
        int hour;
        bool tip;
    };
    // The cases are checked at half past, which shows that only the hour is compared and the
    // closing hour still counts: 13:30 is inside 11 to 13, 14:30 is not.
    const Case cases[] = {{10, false}, {11, true}, {13, true}, {14, false}, {17, true}, {19, true}, {20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        home->CheckActivityTip(localTime(2024, 5, 14, c.hour, 30));
        EXPECT_EQ(bonusTip(), c.tip);
    }
    // One meal taken: the inn does not count.
    player->GetTaskById(kInnDinner)->setTaskState(3);
    // Noon is within lunch and the lunch task is still in state 2, so the missing tip is due to
    // the dinner task alone.
    home->CheckActivityTip(localTime(2024, 5, 14, 12, 0));
    EXPECT_FALSE(bonusTip());
}

TEST_F(HomeTipsTest, AMealWithoutItsHoursLeavesTheTipAsItIs) {
    writeTasks("1,1,1,11", "");
    writeActivities();
    giveTask(kInnLunch, 2);
    giveTask(kInnDinner, 2);
    openHome();
    home->ShowAniTip(home->mBtnBonus);
    // At 03:00 no source calls for a tip, so a complete check would take this mark away. With
    // lunch's closing hour missing, it stays.
    home->CheckActivityTip(localTime(2024, 5, 14, 3, 0));
    EXPECT_TRUE(bonusTip());
    home->RemoveAniTip(home->mBtnBonus);
    // The opposite direction: noon would fall inside lunch, yet no mark is added.
    home->CheckActivityTip(localTime(2024, 5, 14, 12, 0));
    EXPECT_FALSE(bonusTip());
    // The hour of a time text: the fourth number of its last piece.
    EXPECT_EQ(cvBaseMainViewLayer::LimitHour("2024,1,1,9;2024,1,1,18"), 18);
    // Pieces are separated by semicolons and an empty one at the end is passed over. A piece with
    // fewer than four numbers gives hour 0.
    EXPECT_EQ(cvBaseMainViewLayer::LimitHour("1,2,3"), 0);
    EXPECT_EQ(cvBaseMainViewLayer::LimitHour("2024,1,1,18;"), 18);  // as the inn reads it
    EXPECT_EQ(cvBaseMainViewLayer::LimitHour(";"), 0);
    EXPECT_EQ(cvBaseMainViewLayer::LimitHour(""), 0);
}

TEST_F(HomeTipsTest, TheAssistantAndTheLevelRewardsShowTheTip) {
    writeTasks();
    writeActivities();
    openHome();
    home->CheckActivityTip(now);
    EXPECT_FALSE(bonusTip());
    kxTask* assistant = giveTask(kAssistant, 2);
    home->CheckActivityTip(now);
    EXPECT_TRUE(bonusTip());
    // The assistant counts in state 2 and stops in state 3. It is left in state 3, so the tip
    // checked last comes from the level reward, which does count in that state.
    assistant->setTaskState(3);
    home->CheckActivityTip(now);
    EXPECT_FALSE(bonusTip());
    giveTask(kLevelReward, 3);
    home->CheckActivityTip(now);
    EXPECT_TRUE(bonusTip());
}

TEST_F(HomeTipsTest, TheRaidActivitiesCountInsideTheirFirstWindowFromTheirLevel) {
    writeTasks();
    // Activity 1 runs from 10:00 to 11:00 with the last minute included, so 11:00 counts and 11:01
    // does not. Activity 2 runs from 15:00 to 15:30, when the first is long over.
    writeActivities(activityRow(1, 600, 60, 15) + activityRow(2, 900, 30, 30) + activityRow(3, 0, 1440, 1));
    openHome();
    struct Case {
        int hour;
        int minute;
        int level;
        bool tip;
    };
    const Case cases[] = {
        {9, 59, 20, false}, {10, 0, 20, true}, {11, 0, 20, true}, {11, 1, 20, false},  // activity 1: 600 to 660
        {10, 30, 14, false},                                                            // below its level
        {15, 15, 30, true},  {15, 15, 29, false},                                       // activity 2 from level 30
        {3, 0, 99, false},                                                              // activity 3 never counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + " level " + std::to_string(c.level));
        player->setLevel(c.level);
        const long at = localTime(2024, 5, 14, c.hour, c.minute);
        // Dating the tribute at the moment checked keeps it from being due, so the activities
        // alone decide the tip.
        player->setLastTributeTime(static_cast<int>(at));
        home->CheckActivityTip(at);
        EXPECT_EQ(bonusTip(), c.tip);
    }
}

TEST_F(HomeTipsTest, TheTaskTipPlaysWhileAMainTaskIsCompleted) {
    writeTasks();
    writeActivities();
    // The task exists before the screen opens, so opening it in state 2 must already leave the
    // mark hidden.
    kxTask* main = giveTask(kMain, 2);
    openHome();
    eng::Armature* tip = home->GetTaskTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getParent(), home->mBtnTaskDpt);
    // The two coordinates come from different nodes: x from the button's width, y from the height
    // of the finish picture.
    EXPECT_EQ(tip->getPosition(), eng::Point(home->mBtnTaskDpt->getContentSize().width / 2 - 40,
                                             home->mSprTaskFinish->getContentSize().height / 2 + 18));
    EXPECT_FALSE(tip->isVisible());
    EXPECT_FALSE(home->mSprTaskFinish->isVisible());
    // Only state 3 plays the mark; the states tested on either side, 2 and 4, hide it. The state
    // is changed directly, so the check has to be called by hand each time.
    main->setTaskState(3);
    home->CheckTaksIsComplete();
    EXPECT_TRUE(tip->isVisible());
    main->setTaskState(4);
    home->CheckTaksIsComplete();
    EXPECT_FALSE(tip->isVisible());
}

}  // namespace
