// The achievements screen against a logged-in player whose achievements come
// from a task table written for the test: the categories, the rows' name,
// state, reward and progress rules, the claim on a loopback game server and
// the redraw after it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/entity/kxTask.h"
#include "core/table/CXmlReader.h"
#include "engine/Label.h"
#include "engine/LabelBMFont.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "protos/CltTask.pb.h"
#include "screens/SocialScreensFixture.h"
#include "screens/tasks/cvChengjiu40Layer.h"
#include "screens/tasks/cvChengjiuContentDataSource.h"
#include "screens/tasks/cvChengjiuContentItemLayer.h"
#include "screens/tasks/cvChengjiuContentTableView.h"
#include "screens/tasks/cvChengjiuNameDataSource.h"
#include "screens/tasks/cvChengjiuNameItemLayer.h"
#include "screens/tasks/cvChengjiuNameTableView.h"
#include "ui/UiText.h"

namespace {

// One record of the task table.
struct Record {
    int id;
    // Only tasks of type 4 are listed as achievements in these tests.
    int type;
    // For an achievement this is its category, which is also the tag of the category's cell.
    int subType;
    std::string name;
    // Entries of three numbers, each closed by a semicolon. The row shows the last number:
    // "1,3001,5;3,4001,200;" gives 200.
    std::string bonus;
    // A pair closed by a semicolon, or empty. Whether its second number becomes the row's maximum
    // depends on the first number and on the category.
    std::string require;
};

// The tests build their data in a fixed order: writeTasks replaces the task table, give adds tasks
// that load their record from it, and then either openScreen shows the whole screen or looseRow
// supplies a single row to draw on. Whole-screen tests cover listing, selection and the claim;
// loose-row tests cover the text rules, redrawing one row repeatedly as a reused cell would be.
// Cells are indexed from the bottom of a table, so the topmost row has the highest index, and the
// helpers and taps depend on that.
class ChengjiuTest : public SocialScreensTest {
protected:
    // Writes the task table of the records (ids from 10000 on) and reads it.
    void writeTasks(const std::vector<Record>& records) {
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n";
        for (const Record& r : records) {
            // The texts go in unescaped, so a record must not contain XML markup characters. The
            // description is built from the name, which is what the content label is compared
            // with.
            xml += "  <task><id>" + std::to_string(r.id) + "</id><name>" + r.name +
                   "</name><name_icon>n</name_icon><icon>i</icon><type>" + std::to_string(r.type) +
                   "</type><sub_type>" + std::to_string(r.subType) +
                   "</sub_type><pre_task_id>0</pre_task_id><display_condition>0</display_condition>"
                   "<description>About " + r.name + "</description><bonus>" + r.bonus + "</bonus><require>" +
                   r.require +
                   "</require><limit_time_type>0</limit_time_type><limit_begin_time/><limit_end_time/><link/></task>\n";
        }
        folders.writeResource("data/xml/task.xml", xml + "</root>\n");
        CXmlReader::GetInstance()->ReadTaskList();
    }
    // A task of the player.
    kxTask* give(int id, int state, int doTimes = 0) {
        kxTask* task = kxTask::Create();
        task->setTaskId(id);
        task->setTaskState(state);
        task->setTaskDoTimes(doTimes);
        // Loads the record by the id set above, so the id has to be set first and writeTasks must
        // already have run.
        task->LoadTaskLocalData();
        player->AddTask(task);
        return task;
    }
    // A row read from its layout, not on any screen.
    static cvChengjiuContentItemLayer* looseRow() {
        // The cast gives null if the layout's root is of another class.
        return dynamic_cast<cvChengjiuContentItemLayer*>(
            kxCcbControl::ReadCcbNode(cvCcbMgr::mCcbMgr->GetPath("cvChengjiuContentItemLayer")));
    }
    static std::vector<std::string> letters(cvChengjiuContentItemLayer* row) {
        std::vector<std::string> shown;
        for (eng::Sprite* sprite : row->mSp) {
            // Hidden sprites are skipped, so letters left over from a longer name count only if
            // their sprite is still shown. A visible sprite without a letter is reported as
            // "(none)".
            if (!sprite->isVisible()) continue;
            auto* letter = dynamic_cast<eng::LabelBMFont*>(sprite->getChildByTag(cvChengjiuContentItemLayer::kLetterTag));
            shown.push_back(letter ? letter->getString() : "(none)");
        }
        return shown;
    }
    // A row with neither number set gives just "/".
    static std::string progress(cvChengjiuContentItemLayer* row) {
        return row->mLabNowNum->getString() + "/" + row->mLabMaxNum->getString();
    }
    static cvChengjiuNameItemLayer* categoryRow(cvChengjiu40Layer* screen, unsigned int idx) {
        return cvChengjiuNameDataSource::FindGridFromCell(screen->getNameTable()->cellAtIndex(idx));
    }
    static cvChengjiuContentItemLayer* achievementRow(cvChengjiu40Layer* screen, unsigned int idx) {
        return cvChengjiuContentDataSource::FindGridFromCell1(screen->getContentTable()->cellAtIndex(idx));
    }
    // The task ids of the achievement rows from the top down.
    static std::vector<int> listedFromTheTop(cvChengjiu40Layer* screen) {
        std::vector<int> ids;
        const unsigned int count = screen->getContentTable()->numberOfCells();
        // Counts down from the top row at index count - 1. The index is unsigned, so the loop
        // stops at i = 0 and uses i - 1; an empty table gives an empty list.
        for (unsigned int i = count; i > 0; --i) {
            cvChengjiuContentItemLayer* row = achievementRow(screen, i - 1);
            // The claim button's user data is the task id cast to a pointer; a cell without a row
            // is listed as 0.
            ids.push_back(row ? static_cast<int>(reinterpret_cast<intptr_t>(row->mBtnGetReward->getUserData())) : 0);
        }
        return ids;
    }
    cvChengjiu40Layer* openScreen() { return open<cvChengjiu40Layer>("cvChengjiu40Layer"); }

    // Category 1 holds 10002 and 10005, category 2 holds 10001 and 10003, and category 5 holds
    // 10004. The ids alternate between categories, so a list in plain id order would not pass.
    // Task 10000 has sub type 1 but is of type 1, and must stay out of category 1.
    void standardTasks() {
        writeTasks({{10000, 1, 1, "Main", "1,3001,1;", ""},
                    {10001, 4, 2, "Hunter", "1,3001,5;", "1,10;"},
                    {10002, 4, 1, "First", "1,3001,5;", "1,10;"},
                    {10003, 4, 2, "Slayer", "1,3001,5;", "1,20;"},
                    {10004, 4, 5, "Rich", "1,3001,5;", "1,30;"},
                    {10005, 4, 1, "Second", "1,3001,5;", "1,40;"}});
        for (int id = 10000; id <= 10005; ++id) give(id, 2);
    }
};

TEST_F(ChengjiuTest, ListsTheCategoriesFromTheTopAndCategoryOnesAchievements) {
    standardTasks();
    player->setChengjiuPoint(340);
    cvChengjiu40Layer* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->mLabChengJiuPoint->getString(), "340");
    EXPECT_EQ(screen->getSelectedCategory(), 1);

    // One row for each category that has an achievement: 1, 2 and 5. Categories 3 and 4 have none
    // and get no row.
    ASSERT_EQ(screen->getNameTable()->numberOfCells(), 3u);
    std::vector<int> tags;
    std::vector<std::string> names;
    for (unsigned int i = 3; i > 0; --i) {  // from the top down
        tags.push_back(screen->getNameTable()->cellAtIndex(i - 1)->getTag());
        names.push_back(categoryRow(screen, i - 1)->mLabName->getString());
        // Category 1 is already selected, yet on opening no row carries the mark; the mark comes
        // with a tap.
        EXPECT_FALSE(categoryRow(screen, i - 1)->mSprHigh->isVisible());
        EXPECT_TRUE(categoryRow(screen, i - 1)->mSprNormal->isVisible());
    }
    EXPECT_EQ(tags, (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(names, (std::vector<std::string>{UiText("CHENGJIU_NAME_1"), UiText("CHENGJIU_NAME_2"),
                                               UiText("CHENGJIU_NAME_5")}));
    EXPECT_EQ(listedFromTheTop(screen), (std::vector<int>{10002, 10005}));
}

TEST_F(ChengjiuTest, ATappedCategoryListsItsAchievementsAndIsMarked) {
    standardTasks();
    cvChengjiu40Layer* screen = openScreen();
    cvChengjiuNameItemLayer* second = categoryRow(screen, 1);  // category 2, in the middle
    tapOn(second->mSprNormal);
    EXPECT_EQ(screen->getSelectedCategory(), 2);
    EXPECT_EQ(listedFromTheTop(screen), (std::vector<int>{10001, 10003}));
    // The rows are fetched again by index, which holds whether or not the tap rebuilt the cells.
    // Index 2 is the top row, category 1.
    EXPECT_TRUE(categoryRow(screen, 1)->mSprHigh->isVisible());
    EXPECT_FALSE(categoryRow(screen, 2)->mSprHigh->isVisible());

    // A tap on an achievement row keeps the category; the next redraw lists it.
    tapOn(achievementRow(screen, 0)->mLabContent);
    EXPECT_EQ(screen->getSelectedCategory(), 2);
    player->setChengjiuPoint(5);
    screen->UpdataUi();
    EXPECT_EQ(screen->mLabChengJiuPoint->getString(), "5");
    EXPECT_EQ(listedFromTheTop(screen), (std::vector<int>{10001, 10003}));
}

TEST_F(ChengjiuTest, WithoutCategoryOneTheListOpensEmpty) {
    // Categories 3 and 7 exist but 1 does not. The screen still selects 1, so the content list is
    // empty instead of falling back to the first category present.
    writeTasks({{10000, 4, 3, "Pets", "1,1,1;", ""}, {10001, 4, 7, "Legend", "1,1,1;", ""}});
    give(10000, 2);
    give(10001, 2);
    give(20000, 3);  // not in the table: never listed
    cvChengjiu40Layer* screen = openScreen();
    EXPECT_EQ(screen->getNameTable()->numberOfCells(), 2u);
    EXPECT_EQ(screen->getContentTable()->numberOfCells(), 0u);
    // 0 and 8 lie just outside the named categories and 7 is the last inside. The space at the end
    // of the text is part of the expected value.
    EXPECT_EQ(cvChengjiuNameItemLayer::GetChengjiuNameLabelByTag(0), "error ");
    EXPECT_EQ(cvChengjiuNameItemLayer::GetChengjiuNameLabelByTag(8), "error ");
    EXPECT_EQ(cvChengjiuNameItemLayer::GetChengjiuNameLabelByTag(7), UiText("CHENGJIU_NAME_7"));
}

TEST_F(ChengjiuTest, TheNameIsDrawnOneCharacterASpriteUpToSeven) {
    const std::string nine = "\xe5\x8b\x87\xe5\x8b\x87\xe5\x8b\x87\xe5\x8b\x87\xe5\x8b\x87\xe5\x8b\x87\xe5\x8b\x87"
                             "\xe5\x8b\x87\xe5\x8b\x87";  // nine three-byte characters
    // The literal of 10003 is split before "b" because a hex escape takes every hex digit that
    // follows: joined, \x87b would be read as one escape.
    writeTasks({{10000, 4, 1, nine, "1,1,1;", ""}, {10001, 4, 1, "abc", "1,1,1;", ""},
                {10002, 4, 1, "Hunter", "1,1,1;", ""}, {10003, 4, 1, "A\xe5\x8b\x87" "b", "1,1,1;", ""},
                {10004, 4, 1, "Vanquisher", "1,1,1;", ""}});
    cvChengjiuContentItemLayer* row = looseRow();
    ASSERT_NE(row, nullptr);
    row->ShowTaskContent(give(10000, 2));
    EXPECT_EQ(letters(row), std::vector<std::string>(7, "\xe5\x8b\x87"));
    const eng::Node* letter = row->mSp[0]->getChildByTag(cvChengjiuContentItemLayer::kLetterTag);
    EXPECT_FLOAT_EQ(letter->getPositionY(), row->mSp[0]->getContentSize().height / 2.0f + 10.0f);
    // Characters are counted, not bytes over three.
    row->ShowTaskContent(give(10001, 2));
    // Three bytes over three would draw a single letter. The row showed seven letters just before,
    // so this also proves that the four sprites no longer needed are hidden.
    EXPECT_EQ(letters(row), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(row->mLabContent->getString(), "About abc");
    row->ShowTaskContent(give(10002, 2));
    EXPECT_EQ(letters(row), (std::vector<std::string>{"H", "u", "n", "t", "e", "r"}));
    row->ShowTaskContent(give(10003, 2));
    EXPECT_EQ(letters(row), (std::vector<std::string>{"A", "\xe5\x8b\x87", "b"}));
    row->ShowTaskContent(give(10004, 2));
    // Ten characters are cut to the first seven, with no sign that more follow.
    EXPECT_EQ(letters(row), (std::vector<std::string>{"V", "a", "n", "q", "u", "i", "s"}));
}

TEST_F(ChengjiuTest, StatesSetTheMarkAndTheClaimButton) {
    writeTasks({{10000, 4, 1, "A", "1,1,1;", ""}});
    cvChengjiuContentItemLayer* row = looseRow();
    EXPECT_FALSE(row->mSprIsFinishIcon->isVisible());
    struct Case {
        int state;
        bool mark;
        bool enabled;
    };
    // The mark appears from state 3 on, but the button works in state 3 alone: state 4 is finished
    // with its reward already taken. The button's task id is set in every state, even while it is
    // disabled.
    for (const Case& c : std::vector<Case>{{1, false, false}, {2, false, false}, {3, true, true}, {4, true, false}}) {
        SCOPED_TRACE(c.state);
        kxTask* task = give(10000, c.state);
        row->ShowTaskContent(task);
        EXPECT_EQ(row->mSprIsFinishIcon->isVisible(), c.mark);
        EXPECT_EQ(row->mBtnGetReward->isEnabled(), c.enabled);
        EXPECT_EQ(reinterpret_cast<intptr_t>(row->mBtnGetReward->getUserData()), 10000);
    }
}

TEST_F(ChengjiuTest, RewardAndProgressFollowTheRecordsTexts) {
    // 10002 and 10007 share the requirement "2,7;" and differ in category, 3 against 2, which is
    // enough to change their progress. 10005 has no requirement and 10006 no bonus.
    writeTasks({{10000, 4, 1, "A", "1,3001,5;3,4001,200;", "1,10;"},
                {10001, 4, 1, "B", "1,3001,5;", "4,1;"},
                {10002, 4, 3, "C", "1,3001,5;", "2,7;"},
                {10003, 4, 4, "D", "1,3001,5;", "5,7;"},
                {10004, 4, 1, "E", "1,3001,5;", "3,9;"},
                {10005, 4, 1, "F", "1,3001,5;", ""},
                {10006, 4, 1, "G", "", "1,10;"},
                {10007, 4, 2, "H", "1,3001,5;", "2,7;"}});
    struct Case {
        int id;
        int state;
        int doTimes;
        std::string reward;
        std::string progress;
    };
    // Unfinished tasks show their count, finished ones the maximum: 10000 goes from 4/10 in state
    // 2 to 10/10 in state 3 with the same 4 done. 10007 counts 3/7, while 10002 in category 3 is
    // all or nothing, 0/1 despite 3 done. 10004's requirement yields no numbers at all, 10005
    // falls back to a maximum of 1 and gives 6/1, and 10006 loses its progress along with its
    // reward although its requirement is "1,10;".
    const std::vector<Case> cases = {
        {10000, 2, 4, "200", "4/10"}, {10000, 3, 4, "200", "10/10"}, {10001, 2, 0, "5", "0/1"},
        {10001, 4, 0, "5", "1/1"},    {10002, 2, 3, "5", "0/1"},     {10003, 3, 3, "5", "1/1"},
        {10004, 2, 3, "5", "/"},      {10005, 2, 6, "5", "6/1"},     {10006, 3, 6, "", "/"},
        {10007, 2, 3, "5", "3/7"},
    };
    cvChengjiuContentItemLayer* row = looseRow();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " in state " + std::to_string(c.state));
        // The same row each time, as a reused cell: it keeps nothing of the one before.
        row->ShowTaskContent(give(c.id, c.state, c.doTimes));
        EXPECT_EQ(row->mLabReward->getString(), c.reward);
        EXPECT_EQ(progress(row), c.progress);
    }
}

TEST_F(ChengjiuTest, TheClaimAsksForTheRewardOfTheRowsTask) {
    // The claim travels to the loopback server, so the connection has to exist before the button
    // is tapped.
    ASSERT_TRUE(connect());
    writeTasks({{10000, 4, 1, "Done", "1,3001,5;", "1,10;"}, {10001, 4, 1, "Taken", "1,3001,5;", "1,10;"}});
    give(10000, 3, 10);
    give(10001, 4, 10);
    cvChengjiu40Layer* screen = openScreen();
    // Fixes which row the taps below hit: 10000 on top is index 1 and 10001 is index 0.
    ASSERT_EQ(listedFromTheTop(screen), (std::vector<int>{10000, 10001}));
    tapOn(achievementRow(screen, 0)->mBtnGetReward);  // the taken one, at the bottom: disabled
    tapOn(achievementRow(screen, 1)->mBtnGetReward);
    cl::CltTaskQue request;
    // The disabled button was tapped first, so had it sent a claim, this first body would carry
    // 10001 and the id check below would fail.
    ASSERT_TRUE(request.ParseFromString(nextBody(1161)));
    EXPECT_EQ(request.sub_cmd(), cl::TASK_TYPE_SUB_CMD_GET_BONUS);
    EXPECT_EQ(request.sys_id(), 10000u);
    EXPECT_EQ(kxUIMgr::FindUI<cvChengjiu40Layer>(), screen);  // nothing changes until the answer
    tapOutside();  // it closes only by its button
    EXPECT_EQ(kxUIMgr::FindUI<cvChengjiu40Layer>(), screen);
    tapOn(tagged(screen, 99));  // the close button
    EXPECT_EQ(kxUIMgr::FindUI<cvChengjiu40Layer>(), nullptr);
}

}  // namespace
