// The activity list: every activity of the table in id order, the first
// window (its end included), each kind's own rule, the start of each kind,
// the 30 s redraw and the tutorial.
#include <gtest/gtest.h>

#include <functional>

#include "battle/maps/cvStarrySkyLayer.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/LabelBMFont.h"
#include "engine/Sprite.h"
#include "screens/activities/ActivityInfo.h"
#include "screens/activities/cvHostelLayer.h"
#include "screens/activities/cvLevelRewardLayer.h"
#include "screens/activities/cvSpecialTaskLayer.h"
#include "screens/activities/cvSpecialTaskLineLayer.h"
#include "screens/activities/cvTributeLayer.h"
#include "screens/activities/kxActivitySys.h"
#include "screens/tasks/TaskScreensFixture.h"

namespace {

using namespace taskscreens;
using Line = cvSpecialTaskLineLayer;

// Fixture for the activity list. Each test sets the clock, level and tasks, then openList writes
// the table, builds the static list from it and opens the screen. After a change a test calls
// redraw and finds the row again with rowOf. An activity row gives the kind, the start and the
// length of the window in minutes, the open level and the name.
class cvSpecialTaskLayerTest : public TaskScreensTest {
protected:
    void SetUp() override {
        TaskScreensTest::SetUp();
        // The letters of the names use this font, so a small file with its header lines is enough:
        // the tests read their text and place, not their glyphs.
        folders.writeResource("fonts/huodong_font.fnt", "info face=\"huodong\" size=32\ncommon lineHeight=40\n");
        // 12:30 is minute 750 of the day, inside the window from 720 to 780 that several tests
        // use.
        setServerTime(2026, 6, 15, 12, 30);
    }
    void TearDown() override {
        // The activity list is static, so it would otherwise still be there when the next test
        // builds its own.
        eng::releaseAndClear(kxActivitySys::mActivityList);
        TaskScreensTest::TearDown();
    }
    // The list of these activities, opened.
    void openList(const std::vector<ActivityRow>& activities) {
        // The order matters: the list is built from the table, and the screen draws its rows from
        // the list.
        writeActivities(activities);
        kxActivitySys::initActivityList();
        screen = open<cvSpecialTaskLayer>("cvSpecialTaskLayer");
        ASSERT_NE(screen, nullptr);
    }
    // The row showing the activity of that kind (the list holds four rows in view).
    Line* rowOf(int kind) const {
        // Tries every index, because a kind's place depends on how many activities are listed.
        // Rows out of view have no cell and are passed over, so null can also mean that the list
        // has to be scrolled.
        for (unsigned int i = 0; i < screen->numberOfCellsInTableView(nullptr); ++i) {
            Line* row = rowAt<Line>(screen->GetTableView(), i, cvSpecialTaskLayer::kRowTag);
            if (row && Line::KindOf(row->mBtnStart) == kind) return row;
        }
        return nullptr;
    }
    // isOpen and isClosed each check the button and the closed mark together. If the two disagree
    // both are false, which is why some tests check both.
    static bool isOpen(Line* row) { return row->mBtnStart->isEnabled() && !row->mSprNoOpen->isVisible(); }
    static bool isClosed(Line* row) { return !row->mBtnStart->isEnabled() && row->mSprNoOpen->isVisible(); }
    // The row shows the one tip, the "tip" armature playing "Animation1".
    static bool tip(Line* row) {
        eng::Node* holder = row->mNodePos;
        auto* tip = dynamic_cast<eng::Armature*>(holder->getChildByTag(Line::kTipTag));
        if (!tip) return false;
        // A redraw must reuse or replace the tip: more than one child here would mean that tips
        // pile up.
        EXPECT_EQ(holder->getChildrenCount(), 1u);
        EXPECT_EQ(tip->getAnimation()->getCurrentMovementID(), "Animation1");
        EXPECT_EQ(tip->getZOrder(), 1);
        return true;
    }
    // Calls the timer's own function directly, so a test need not let 30 s pass.
    void redraw() { screen->UpdateScr(0.0f); }

    cvSpecialTaskLayer* screen = nullptr;
};

TEST_F(cvSpecialTaskLayerTest, EveryActivityOfTheTableInIdOrderTheFirstOnTop) {
    // Ids with gaps: all four are listed.
    openList({{1, 0, 1440, 1, "A"}, {2, 0, 1440, 1, "B"}, {4, 0, 1440, 1, "C"}, {6, 0, 1440, 1, "D"}});
    eng::Array* list = kxActivitySys::mActivityList;
    ASSERT_EQ(list->count(), 4u);
    std::vector<int> ids;
    for (eng::Ref* r : *list) ids.push_back(static_cast<ActivityInfo*>(r)->getActivityId());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 4, 6}));
    // Gives 0 for a row that is not there, which is no kind in this table, so a missing row fails
    // the check.
    auto kindAt = [this](unsigned int i) {
        Line* row = rowAt<Line>(screen->GetTableView(), i, cvSpecialTaskLayer::kRowTag);
        return row ? Line::KindOf(row->mBtnStart) : 0;
    };
    // Four activities take the indexes 0 to 3, counted from the bottom, so the first of the table
    // is at index 3.
    EXPECT_EQ(kindAt(3), 1);  // the top row
    EXPECT_EQ(kindAt(0), 6);  // the lowest row
    Line* row = rowOf(2);
    EXPECT_EQ(row->mLabDec->getString(), "Desc 2");
    EXPECT_FLOAT_EQ(row->mIconHead->getScale(), 0.95f);
}

TEST_F(cvSpecialTaskLayerTest, TheFirstWindowIncludesItsEndMinuteAndTheListRedrawsEveryThirtySeconds) {
    // Start 720 and length 60 make the window 12:00 to 13:00, open from level 10.
    openList({{1, 720, 60, 10, "Raid"}});
    struct Case {
        int hour, minute;
        bool enterable;
    };
    // The end minute still counts: 720 + 60 = 780 is 13:00, which is open, and 13:01 is the first
    // closed minute. The inn's meals differ, as they end before their end hour.
    for (const Case& c : {Case{11, 59, false}, Case{12, 0, true}, Case{13, 0, true}, Case{13, 1, false}}) {
        setServerTime(2026, 6, 15, c.hour, c.minute);
        redraw();
        Line* row = rowOf(1);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(isOpen(row), c.enterable) << c.hour << ":" << c.minute;
        EXPECT_EQ(isClosed(row), !c.enterable) << c.hour << ":" << c.minute;
        EXPECT_EQ(tip(row), c.enterable) << c.hour << ":" << c.minute;
    }
    // The clock moves; the list follows at its next 30 s redraw.
    setServerTime(2026, 6, 15, 12, 59, 50);
    redraw();
    EXPECT_TRUE(isOpen(rowOf(1)));
    setServerTime(2026, 6, 15, 13, 5);
    // 29 s after opening the timer has not run yet, so the row still shows the old state although
    // the window ended at 13:00. The next 1.5 s pass the 30 s mark.
    eng::testing::stepSeconds(29.0, 1.0f);
    EXPECT_TRUE(isOpen(rowOf(1)));
    eng::testing::stepSeconds(1.5, 1.0f);
    EXPECT_TRUE(isClosed(rowOf(1)));
}

TEST_F(cvSpecialTaskLayerTest, TheDeviceClockBehindTheServerOpensByTheServersTime) {
    openList({{2, 720, 60, 10, "Team"}});
    // The window starts at 12:00, so by the device's own 09:10 the row would be closed.
    setServerTime(2026, 6, 15, 12, 10, 0, 3 * 3600);  // the device shows 09:10
    redraw();
    EXPECT_TRUE(isOpen(rowOf(2)));
}

TEST_F(cvSpecialTaskLayerTest, BelowTheOpenLevelARaidRowKeepsWhatItShowed) {
    // The level is set before the list opens, so no earlier redraw has touched the row. 5 is below
    // the open level 10, and so neither button nor tip is set although 12:30 is inside the window.
    player->setLevel(5);
    openList({{1, 720, 60, 10, "Raid"}});
    Line* row = rowOf(1);
    EXPECT_TRUE(isOpen(row));  // a new row shows its layout's state
    EXPECT_FALSE(tip(row));
}

TEST_F(cvSpecialTaskLayerTest, TheTributeRowShowsItsTipFromFourOclockOfTheNextDay) {
    struct Case {
        long long lastTribute;
        int day, hour, minute;
        bool due;
    };
    const long long yesterday2300 = localSeconds(2026, 6, 14, 23, 0);
    const long long today0300 = localSeconds(2026, 6, 15, 3, 0);
    openList({{4, 0, 0, 10, "Tribute"}});  // a window that is always over: the kind's own rule decides
    // The rule goes by the calendar day of the last tribute. One made on the 14th at 23:00 is due
    // again on the 15th at 04:00, only five hours later. One made on the 15th at 03:00 is not due
    // at 04:00 that day but on the 16th at 04:00. A time of 0 means no tribute yet and is due.
    for (const Case& c : {Case{yesterday2300, 15, 3, 59, false}, Case{yesterday2300, 15, 4, 0, true},
                          Case{today0300, 15, 4, 0, false}, Case{today0300, 16, 3, 59, false},
                          Case{today0300, 16, 4, 0, true}, Case{0, 15, 12, 0, true}}) {
        player->setLastTributeTime(static_cast<int>(c.lastTribute));
        setServerTime(2026, 6, c.day, c.hour, c.minute);
        redraw();
        Line* row = rowOf(4);
        // With the level reached the row stays open in every case; only the tip tells whether a
        // tribute is due.
        EXPECT_TRUE(isOpen(row)) << c.day << " " << c.hour << ":" << c.minute;
        EXPECT_EQ(tip(row), c.due) << c.day << " " << c.hour << ":" << c.minute;
    }
    // The last case left the tribute due, so the level alone closes the row now.
    player->setLevel(5);  // due but below the open level: closed
    redraw();
    EXPECT_TRUE(isClosed(rowOf(4)));
}

TEST_F(cvSpecialTaskLayerTest, LevelRewardsInnAndStarSkyFollowTheirTasks) {
    writeTasks({TaskRow(509001, 5, 2), TaskRow(509002, 5, 2), TaskRow(601, 5, 1).Times("2026,1,1,12,0,0;", "2026,1,1,13,0,0;"),
                TaskRow(602, 5, 1).Times("0,0,0,18,0,0", "0,0,0,19,0,0"), TaskRow(701, 3, 3)});
    // One task list drives three rows: the level rewards look at 509001 and 509002, the inn at the
    // meals 601 and 602, and the star sky at 701.
    kxTask* reward = addTask(509001, 2);
    addTask(509002, 4);
    kxTask* lunch = addTask(601, 2);
    addTask(602, 2);
    kxTask* hint = addTask(701, 1);
    // The windows have start and length 0 and are long over at 12:30, so rows that are open are
    // open by their kind's own rule.
    openList({{3, 0, 0, 1, "Inn"}, {5, 0, 0, 1, "Level"}, {6, 0, 0, 20, "Sky"}});
    EXPECT_TRUE(isOpen(rowOf(5)));
    EXPECT_FALSE(tip(rowOf(5)));
    EXPECT_TRUE(tip(rowOf(3)));  // 12:30, both meals still to eat
    EXPECT_TRUE(isOpen(rowOf(6)));
    EXPECT_FALSE(tip(rowOf(6)));

    // State 3, a reward ready to be claimed, brings the tip for the level rewards; the states 2
    // and 4 of before did not. For the star sky it is task 701 going from state 1 to 2.
    reward->setTaskState(3);
    hint->setTaskState(2);
    lunch->setTaskState(4);
    redraw();
    EXPECT_TRUE(tip(rowOf(5)));
    EXPECT_TRUE(tip(rowOf(6)));
    EXPECT_FALSE(tip(rowOf(3)));  // one meal eaten
    lunch->setTaskState(2);
    for (int hour : {13, 15}) {  // the meal window ends before its end hour
        setServerTime(2026, 6, 15, hour, 30);
        redraw();
        // Between the meals the inn can still be entered, but there is nothing to eat and so no
        // tip.
        EXPECT_FALSE(tip(rowOf(3))) << hour;
        EXPECT_TRUE(isOpen(rowOf(3))) << hour;
    }
    // Dinner begins with its start hour, so the tip is back at 18:00 sharp.
    setServerTime(2026, 6, 15, 18, 0);
    redraw();
    EXPECT_TRUE(tip(rowOf(3)));
    player->setLevel(0);  // below the inn's open level
    redraw();
    EXPECT_TRUE(isClosed(rowOf(3)));
}

TEST_F(cvSpecialTaskLayerTest, AnInnMealWithoutItsTimesEndsTheRowWithTheWindowsState) {
    writeTasks({TaskRow(601, 5, 1).Times("", "2026,1,1,13,0,0")});
    addTask(601, 2);
    // The window is 10:00 to 11:00, so the row is first closed by it. The inn's own rule would
    // open the row again, as for the inn above, but it stops at the missing start time and the
    // closed state stays.
    openList({{3, 600, 60, 1, "Inn"}});  // 12:30 is outside its first window
    EXPECT_TRUE(isClosed(rowOf(3)));
}

TEST_F(cvSpecialTaskLayerTest, ANameShowsOneFramePerCharacterUpToFive) {
    struct Case {
        const char* name;
        int frames;
        const char* first;
    };
    // The first name has six bytes but only two characters, so a count of bytes would show too
    // many frames.
    openList({{1, 0, 1440, 1, "\xe6\x98\x9f\xe7\xa9\xba"},  // two characters of three bytes
              {2, 0, 1440, 1, "Raid"}, {3, 0, 1440, 1, "Grain cart"}});
    // "sky" only labels the first case in messages, as the real name is not ASCII. The row is
    // found by the number of frames: 2 is kind 1, 4 is kind 2, 5 is kind 3. "Grain cart" has ten
    // characters and is cut to five.
    for (const Case& c : {Case{"sky", 2, "\xe6\x98\x9f"}, Case{"Raid", 4, "R"}, Case{"Grain cart", 5, "G"}}) {
        const int kind = c.frames == 2 ? 1 : c.frames == 4 ? 2 : 3;
        Line* row = rowOf(kind);
        ASSERT_NE(row, nullptr);
        int shown = 0;
        // The row has a fixed set of frames and hides those it does not need, so the visible ones
        // are counted.
        for (eng::Sprite* frame : row->mSprBg) shown += frame->isVisible();
        EXPECT_EQ(shown, c.frames) << c.name;
        auto* letter = dynamic_cast<eng::LabelBMFont*>(row->mSprBg[0]->getChildByTag(Line::kLetterTag));
        ASSERT_NE(letter, nullptr) << c.name;
        // For the first name this is the whole character of three bytes, not its first byte.
        EXPECT_EQ(letter->getString(), c.first);
        EXPECT_EQ(letter->getPosition(), eng::Point(24 - 10, 24 + 10));
    }
}

TEST_F(cvSpecialTaskLayerTest, EachKindStartsItsActivityAndTheListCloses) {
    struct Case {
        int kind;
        int level;
        std::function<bool()> opened;  // whether its screen opened (null: none opens)
        bool listCloses;
    };
    // Kinds 1 and 2 start raids, which the links record, and 3 to 6 open a screen of their own.
    // Kind 9 has no screen, yet the list closes. For kind 6 at level 19 the check is turned round:
    // the star sky must not open and the list must stay.
    const Case cases[] = {
        {1, 30, nullptr, true},
        {2, 30, nullptr, true},
        {3, 30, [] { return kxUIMgr::FindUI<cvHostelLayer>() != nullptr; }, true},
        {4, 30, [] { return kxUIMgr::FindUI<cvTributeLayer>() != nullptr; }, true},
        {5, 30, [] { return kxUIMgr::FindUI<cvLevelRewardLayer>() != nullptr; }, true},
        {6, 19, [] { return kxUIMgr::FindUI<cvStarrySkyLayer>() == nullptr; }, false},  // the toast only
        {6, 20, [] { return kxUIMgr::FindUI<cvStarrySkyLayer>() != nullptr; }, true},
        {9, 30, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " level " << c.level);
        player->setLevel(c.level);
        // The row's open level is 1 and its window the whole day, so the button can be tapped at
        // level 19 too. The limit of 20 for the star sky is applied when it starts, not by the
        // row.
        openList({{c.kind, 0, 1440, 1, "X"}});
        Line* row = rowOf(c.kind);
        ASSERT_NE(row, nullptr);
        links.raids.clear();
        tapOn(row->mBtnStart);
        EXPECT_EQ(kxUIMgr::FindUI<cvSpecialTaskLayer>() == nullptr, c.listCloses);
        EXPECT_EQ(links.raids, c.kind <= 2 ? std::vector<int>{c.kind} : std::vector<int>{});
        if (c.opened) {
            EXPECT_TRUE(c.opened());
        }
        // Each case needs a fresh start: first the screens go, then the list they draw from, then
        // the table reader. With the earlier records kept, the next list would hold more than its
        // one activity.
        kxUIMgr::CloseAllUI();
        eng::releaseAndClear(kxActivitySys::mActivityList);
        CXmlReader::DeleteInstance();  // a table read again keeps its earlier records
    }
}

TEST_F(cvSpecialTaskLayerTest, TheTutorialPointsAtTheLevelRewardsStartAndItsTapOpensThem) {
    writeTasks({TaskRow(108012, 1, 1)});
    addTask(108012, 2);
    // Six activities but only four rows in view: kind 5 is second from the bottom and out of sight
    // while the list stands at its top.
    openList({{1, 0, 1440, 1, "A"}, {2, 0, 1440, 1, "B"}, {3, 0, 1440, 1, "C"}, {4, 0, 1440, 1, "D"},
              {5, 0, 1440, 1, "E"}, {6, 0, 1440, 1, "F"}});
    GuideManager* guide = GuideManager::GetInst();
    EXPECT_EQ(guide->GetGuideTarget(), nullptr);
    // The tutorial sets its target a step after the opening. The row is looked up only then, once
    // the list has been scrolled and its cell exists.
    eng::testing::stepSeconds(0.02);
    Line* rewards = rowOf(5);
    ASSERT_NE(rewards, nullptr);  // the list was scrolled to its lowest end
    EXPECT_EQ(guide->GetGuideTarget(), rewards->mBtnStart);
    frame();
    // The touch goes to the button's place on the screen, so it also shows that the row has really
    // been scrolled into view.
    eng::testing::tap(rewards->mBtnStart->getParent()->convertToWorldSpace(rewards->mBtnStart->getPosition()));
    frame();
    EXPECT_NE(kxUIMgr::FindUI<cvLevelRewardLayer>(), nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<cvSpecialTaskLayer>(), nullptr);
}

TEST_F(cvSpecialTaskLayerTest, TheTutorialsCloseStepPointsAtTheCloseButton) {
    openList({{1, 0, 1440, 1, "A"}});
    // The step is asked for directly, so this test needs no tutorial task and none of the steps
    // before it.
    GuideManager::GetInst()->ExecuteGuide("cvSpecialTaskLayer", 2000);
    // As with the first step, the target is set only in the next step of time.
    EXPECT_EQ(GuideManager::GetInst()->GetGuideTarget(), nullptr);
    eng::testing::stepSeconds(0.02);
    EXPECT_EQ(GuideManager::GetInst()->GetGuideTarget(), screen->mBtnClosed);
}

}  // namespace
