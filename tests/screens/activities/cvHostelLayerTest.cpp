// The inn: the meal windows (the end hour not included), their words in every
// state, the stamina of the current or next meal, the eat request and the
// redraw every second.
#include <gtest/gtest.h>

#include "engine/Label.h"
#include "screens/activities/cvHostelLayer.h"
#include "screens/tasks/TaskScreensFixture.h"

namespace {

using namespace taskscreens;

// Fixture for the inn screen. SetUp only writes the task table; the player holds neither meal
// until a test calls addTask, so a test can also show the inn with no tasks. openAt then sets the
// clock and opens the screen, and the helpers below read the words from the screen opened last.
class cvHostelLayerTest : public TaskScreensTest {
protected:
    void SetUp() override {
        TaskScreensTest::SetUp();
        // Meal A from 12 to 13, meal B from 18 to 19 (the hour is the fourth number of the last entry).
        writeTasks({TaskRow(601, 5, 1).Times("2026,1,1,9,0,0;2026,1,1,12,0,0;", "2026,1,1,13,0,0;").Bonus("1,5,30;"),
                    TaskRow(602, 5, 1).Times("0,0,0,18,0,0", "0,0,0,19,0,0").Bonus("3,3001,1;1,5,40")});
    }
    // The clock is set before the screen opens, so the first drawing already uses the wanted time.
    // Each call replaces inn, and the pointer is returned so that a test can assert on it.
    cvHostelLayer* openAt(int hour, int minute, int second = 0) {
        setServerTime(2026, 6, 15, hour, minute, second);
        inn = open<cvHostelLayer>("cvHostelLayer");
        return inn;
    }
    std::string word1() const { return inn->mLabIsOpen1->getString(); }
    std::string word2() const { return inn->mLabIsOpen2->getString(); }
    // The expected words come from the text table by key, so the checks hold whatever wording the
    // table has.
    static std::string opened() { return UiText("HOSTEL_STATE_OPEN"); }
    static std::string closed() { return UiText("HOSTEL_STATE_NOOPEN"); }

    // The screen opened last, null until openAt. After CloseAllUI it must not be used until openAt
    // has set it again.
    cvHostelLayer* inn = nullptr;
};

TEST_F(cvHostelLayerTest, WindowsWordsButtonAndStaminaThroughTheDay) {
    addTask(601, 2);
    addTask(602, 2);
    struct Case {
        int hour, minute;
        bool lunchOpen, dinnerOpen;
        const char* stamina;
    };
    // At 13:00 lunch is already over and the stamina is that of dinner, 40, though dinner is still
    // closed. At 11:59 lunch comes next, so 30 shows. Dinner's 40 stands in the second entry of
    // its bonus, "1,5,40", after an entry of another kind.
    for (const Case& c : {Case{12, 30, true, false, "30"}, Case{13, 0, false, false, "40"},
                          Case{13, 30, false, false, "40"}, Case{15, 0, false, false, "40"},
                          Case{18, 30, false, true, "40"}, Case{11, 59, false, false, "30"}}) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        ASSERT_NE(openAt(c.hour, c.minute), nullptr);
        // Task 601 has two start entries, with the hours 9 and 12. The last one counts, so the
        // text begins at 12:00.
        EXPECT_EQ(inn->mLabTime1->getString(), "12:00 -- 13:00");
        EXPECT_EQ(inn->mLabTime2->getString(), "18:00 -- 19:00");
        EXPECT_EQ(word1(), c.lunchOpen ? opened() : closed());
        EXPECT_EQ(word2(), c.dinnerOpen ? opened() : closed());
        const bool open = c.lunchOpen || c.dinnerOpen;
        EXPECT_EQ(inn->mBtnEat->isEnabled(), open);
        EXPECT_EQ(inn->mBtnEat->isSelected(), !open);
        // The task id is checked only while a meal is running; between meals the test expects
        // nothing of it.
        if (open) {
            EXPECT_EQ(inn->GetRestTaskId(), c.lunchOpen ? 601 : 602);
        }
        EXPECT_EQ(inn->mLabTili->getString(), c.stamina);
        kxUIMgr::CloseAllUI();
    }
}

TEST_F(cvHostelLayerTest, EatingSendsTheRunningMealAndTheReplyShowsItEaten) {
    kxTask* lunch = addTask(601, 2);
    addTask(602, 2);
    ASSERT_TRUE(connect());
    ASSERT_NE(openAt(12, 40), nullptr);
    tapOn(inn->mBtnEat);
    // An eat request carries 2 and the id of the meal whose window holds the current time, at
    // 12:40 lunch.
    EXPECT_EQ(nextTaskRequest(), (TaskRequest{2, 601}));
    // The reply is played by hand: state 4 marks the meal as eaten and the redraw picks it up. It
    // is still 12:40, so the button is now closed by the state and not by the clock.
    lunch->setTaskState(4);
    inn->UpdataUI();  // the rest reply
    EXPECT_EQ(word1(), UiText("RET_TASK_ALREADY_REST"));
    EXPECT_FALSE(inn->mBtnEat->isEnabled());
    tapOn(inn->mBtnEat);
    EXPECT_TRUE(sentNothingMore());
}

TEST_F(cvHostelLayerTest, TheScreenFollowsTheClockEverySecond) {
    addTask(601, 2);
    addTask(602, 2);
    ASSERT_NE(openAt(12, 59, 58), nullptr);
    EXPECT_EQ(word1(), opened());
    // Moving the clock redraws nothing by itself. The 1.1 s stepped next are just enough for one
    // redraw of the one second timer.
    setServerTime(2026, 6, 15, 13, 0, 1);
    eng::testing::stepSeconds(1.1);
    EXPECT_EQ(word1(), closed());
    EXPECT_FALSE(inn->mBtnEat->isEnabled());
}

// The table still has both meals, but the player holds neither task, so there is no window to show
// even at 12:30.
TEST_F(cvHostelLayerTest, WithoutInnTasksBothMealsAreClosed) {
    ASSERT_NE(openAt(12, 30), nullptr);
    EXPECT_EQ(inn->mLabTime1->getString(), "--");
    EXPECT_EQ(inn->mLabTime2->getString(), "--");
    EXPECT_EQ(word1(), closed());
    EXPECT_EQ(word2(), closed());
    EXPECT_FALSE(inn->mBtnEat->isEnabled());
}

TEST_F(cvHostelLayerTest, AMealWithoutItsTimesEndsTheDrawingAndAShortTimeIsAClosedMeal) {
    CXmlReader::DeleteInstance();  // a table read again keeps its earlier records
    // Lunch has no start at all. Dinner is complete and 18:30 lies inside it, yet it is not drawn
    // either, because the drawing stops at lunch.
    writeTasks({TaskRow(601, 5, 1).Times("", "0,0,0,13").Bonus("1,5,30"),
                TaskRow(602, 5, 1).Times("0,0,0,18", "0,0,0,19").Bonus("1,5,40")});
    addTask(601, 2);
    addTask(602, 2);
    ASSERT_NE(openAt(18, 30), nullptr);
    EXPECT_EQ(inn->mLabTime2->getString(), "--");  // nothing was drawn
    EXPECT_EQ(word2(), "");
    kxUIMgr::CloseAllUI();

    CXmlReader::DeleteInstance();
    // The player's tasks are emptied too, so that 601 and 602 are not held twice when they are
    // added again.
    player->CleanupTaskList();
    // "0,0,12" has three numbers and so no fourth one for the hour. Unlike an empty time, this
    // closes lunch alone and the drawing goes on to dinner.
    writeTasks({TaskRow(601, 5, 1).Times("0,0,12", "0,0,0,13").Bonus("1,5,30"),
                TaskRow(602, 5, 1).Times("0,0,0,18", "0,0,0,19").Bonus("1,5,40")});
    addTask(601, 2);
    addTask(602, 2);
    ASSERT_NE(openAt(12, 30), nullptr);
    EXPECT_EQ(inn->mLabTime1->getString(), "--");  // lunch has no window
    EXPECT_EQ(inn->mLabTime2->getString(), "18:00 -- 19:00");
    EXPECT_EQ(word1(), closed());
    EXPECT_FALSE(inn->mBtnEat->isEnabled());
    kxUIMgr::CloseAllUI();
    // The start hour belongs to the window: dinner is open at 18:00 sharp.
    ASSERT_NE(openAt(18, 0), nullptr);
    EXPECT_EQ(word2(), opened());
    EXPECT_EQ(inn->GetRestTaskId(), 602);
}

}  // namespace
