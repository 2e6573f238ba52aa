// The task list: the main tasks ordered by state from the top, the claim of a
// completed task sent as 1161/1, the redraw after a claim, the reward icons
// of each kind and the tutorial.
#include <gtest/gtest.h>

#include "TaskScreensFixture.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/Sprite.h"
#include "screens/tasks/TaskInfo.h"
#include "screens/tasks/cvTask40Layer.h"
#include "screens/tasks/cvTask40LineLayer.h"

namespace {

using namespace taskscreens;

// Each test writes the task table, gives the player tasks, opens the screen and then reads the
// rows back from the table view. State 1 is not open, 2 running, 3 completed and 4 claimed, and
// the list is sorted by that number, so most checks compare task ids in cell order.
class cvTask40LayerTest : public TaskScreensTest {
protected:
    static constexpr int kRowTag = cvTask40Layer::kRowTag;

    // Five main tasks (types 1 and 2), one assistant task and one without a record.
    void givePlayerTasks() {
        // The table has to be written before addTask runs, because the task loads its record at
        // that moment; a task added earlier would have none.
        writeTasks({TaskRow(10001, 1, 1), TaskRow(10002, 2, 1), TaskRow(10003, 1, 1), TaskRow(10004, 2, 1),
                    TaskRow(10005, 1, 1), TaskRow(20001, 3, 1)});
        // The order of these calls matters: 10001 and 10005 share state 2, and the sorting test
        // expects them to keep the order in which the player got them. 10002 likewise comes before
        // 10004, which decides their order once both are claimed.
        addTask(10001, 2);
        addTask(10002, 4);
        addTask(10003, 1);
        addTask(20001, 3);
        addTask(10004, 3);
        addTask(10005, 2);
        addTask(77777, 3);  // no record: in no list
    }
    // Null when cell i is out of view or does not exist. The screen must be open, as it is
    // dereferenced here.
    cvTask40LineLayer* row(unsigned int i) const { return rowAt<cvTask40LineLayer>(screen->GetTableView(), i, kRowTag); }
    // Identifies a row through the task pointer its award button carries as user data, so it does
    // not depend on any text drawn. Gives 0 for a null row or a button without a task.
    static int taskOf(cvTask40LineLayer* r) {
        kxTask* task = r ? static_cast<kxTask*>(r->mBtnAward->getUserData()) : nullptr;
        return task ? task->getTaskId() : 0;
    }
    // Task ids of the rows in view from the top (the highest cell first);
    // the list holds four rows.
    std::vector<int> rowsFromTheTop() const {
        std::vector<int> ids;
        // The comparison comes before the decrement, so five cells are visited as 4, 3, 2, 1, 0
        // and an empty list skips the loop without the unsigned index wrapping. Cells out of view
        // give a null row and are left out of the result.
        for (unsigned int i = screen->numberOfCellsInTableView(nullptr); i-- > 0;) {
            if (cvTask40LineLayer* r = row(i)) ids.push_back(taskOf(r));
        }
        return ids;
    }
    // Task ids of the sorted list, cell 0 first.
    std::vector<int> sortedTasks() const {
        // Reads the screen's own sorted array, so it also covers tasks scrolled out of view and
        // runs in the opposite direction to rowsFromTheTop.
        std::vector<int> ids;
        for (eng::Ref* t : *screen->getTaskArrayIsCanShow()) ids.push_back(static_cast<kxTask*>(t)->getTaskId());
        return ids;
    }
    // Null until a test opens the screen; the row helpers above may be called only after that. A
    // test that closes and reopens the screen has to set it again.
    cvTask40Layer* screen = nullptr;
};

// The only task is an assistant task, which the main list leaves out. The button of the tab being
// shown is disabled and drawn selected, which is how the current tab is marked.
TEST_F(cvTask40LayerTest, WithoutMainTasksTheListIsEmpty) {
    writeTasks({TaskRow(20001, 3, 1)});
    addTask(20001, 3);
    screen = open<cvTask40Layer>("cvTask40Layer");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->numberOfCellsInTableView(nullptr), 0u);
    EXPECT_FALSE(screen->mBtnShowTask->isEnabled());
    EXPECT_TRUE(screen->mBtnShowTask->isSelected());
}

TEST_F(cvTask40LayerTest, RowsRunFromClaimedAtTheTopToNotOpenEqualStatesInThePlayersOrder) {
    givePlayerTasks();
    screen = open<cvTask40Layer>("cvTask40Layer");
    ASSERT_NE(screen, nullptr);
    // The states here are 1, 2, 2, 3, 4 from cell 0 upwards.
    EXPECT_EQ(sortedTasks(), (std::vector<int>{10003, 10001, 10005, 10004, 10002}));
    EXPECT_EQ(rowsFromTheTop(), (std::vector<int>{10002, 10004, 10005, 10001}));
    // Starts at 1 because cell 0, with 10003, is below the four rows in view and its row would be
    // null.
    for (unsigned int i = 1; i < 5; ++i) {
        cvTask40LineLayer* r = row(i);
        ASSERT_NE(r, nullptr);
        const bool completed = static_cast<kxTask*>(r->mBtnAward->getUserData())->getTaskState() == 3;
        EXPECT_EQ(r->mBtnAward->isEnabled(), completed) << i;
        EXPECT_EQ(r->mSprIsFinishIcon->isVisible(), completed) << i;
        EXPECT_EQ(r->mSprCanGet->isVisible(), completed) << i;
        EXPECT_EQ(r->mSprNoGet->isVisible(), !completed) << i;
        EXPECT_EQ(r->mLabTaskName->getString(), "Task " + std::to_string(taskOf(r)));
        EXPECT_EQ(r->mLabTaskDec->getString(), "About " + std::to_string(taskOf(r)));
    }
}

// The connection is made before the screen opens, so that a claim has a peer to reach.
TEST_F(cvTask40LayerTest, OnlyACompletedTaskIsClaimedAndTheListWaitsForTheReply) {
    givePlayerTasks();
    ASSERT_TRUE(connect());
    screen = open<cvTask40Layer>("cvTask40Layer");
    ASSERT_NE(screen, nullptr);
    cvTask40LineLayer* running = row(1);
    cvTask40LineLayer* completed = row(3);
    ASSERT_EQ(taskOf(running), 10001);
    ASSERT_EQ(taskOf(completed), 10004);
    tapOn(running->mBtnAward);  // disabled: nothing is sent
    tapOn(completed->mBtnAward);
    // This also proves that the tap on the disabled button sent nothing: a request for 10001 would
    // have arrived first and been read here.
    EXPECT_EQ(nextTaskRequest(), (TaskRequest{1, 10004}));
    EXPECT_TRUE(sentNothingMore());
    // Nothing changes until the reply's redraw.
    EXPECT_TRUE(completed->mBtnAward->isEnabled());
    // Stands in for the state change the server's reply brings. The row keeps the button as it was
    // drawn, so changing the task alone must not alter it.
    player->GetTaskById(10004)->setTaskState(4);
    EXPECT_TRUE(row(3)->mBtnAward->isEnabled());
    screen->UpdataUI();
    // 10004 now shares state 4 with 10002. The player got 10002 first, so it takes cell 3 and
    // 10004 moves up to cell 4, the top row; the row is therefore fetched again by its new index.
    EXPECT_EQ(rowsFromTheTop(), (std::vector<int>{10004, 10002, 10005, 10001}));
    EXPECT_FALSE(row(4)->mBtnAward->isEnabled());
}

TEST_F(cvTask40LayerTest, TheActivitiesTabIsEmptyAndARedrawKeepsTheTab) {
    givePlayerTasks();
    screen = open<cvTask40Layer>("cvTask40Layer");
    ASSERT_NE(screen, nullptr);
    screen->OnBtnShowhuod(nullptr);
    EXPECT_EQ(screen->numberOfCellsInTableView(nullptr), 0u);
    EXPECT_FALSE(screen->mBtnShowhuod->isEnabled());
    EXPECT_TRUE(screen->mBtnShowhuod->isSelected());
    EXPECT_TRUE(screen->mBtnShowTask->isEnabled());
    EXPECT_FALSE(screen->mBtnShowTask->isSelected());
    screen->UpdataUI();
    // Tab 1 is the activities tab; the redraw must rebuild the tab that is selected and not fall
    // back to the task list.
    EXPECT_EQ(screen->GetSelectType(), 1);
    EXPECT_EQ(screen->numberOfCellsInTableView(nullptr), 0u);
    screen->createTaskListView(7);  // no such tab: nothing changes
    EXPECT_EQ(screen->GetSelectType(), 1);
    screen->OnBtnShowTask(nullptr);
    EXPECT_EQ(screen->numberOfCellsInTableView(nullptr), 5u);
}

// Adds what reward icons need before a row is drawn: the pet, goods and equipment tables that the
// reward ids are looked up in, and a sheet with the frames the tests expect.
class cvTask40RewardTest : public cvTask40LayerTest {
protected:
    void SetUp() override {
        cvTask40LayerTest::SetUp();
        CXmlReader* tables = CXmlReader::GetInstance();
        tables->ReadPet();
        tables->ReadGoods();
        tables->ReadEquipment();
        loadFrames("img/test/rewards.plist",
                   {"40192602.png", "40191207.png", "40191209.png", "40191252.png", "40191251.png", "40191254.png",
                    "40191257.png", "40191256.png", "40191255.png", "goods_potion_small.png",
                    "goods_fragment_fox.png", "ZT3_3.png", "equip_armour_blue.png", "40192640.png"});
    }
    // The row of the one task with that reward text.
    cvTask40LineLayer* rowWithBonus(const std::string& bonus) {
        // A reward text is a list of entries split by semicolons, each written as kind, id, count.
        // The single task is always cell 0. Calling this again in one test adds 10001 once more,
        // so the caller first closes the screen and clears the player's tasks.
        writeTasks({TaskRow(10001, 1, 1).Bonus(bonus)});
        addTask(10001, 2);
        screen = open<cvTask40Layer>("cvTask40Layer");
        return screen ? row(0) : nullptr;
    }
    // The cast gives null for a child of another class. The index must exist, which is why the
    // tests assert the child count first.
    static eng::Sprite* child(eng::Node* node, int i) { return dynamic_cast<eng::Sprite*>(node->getChildren()->objectAtIndex(i)); }
    static eng::LabelAtlas* label(eng::Node* node, int i) {
        return dynamic_cast<eng::LabelAtlas*>(node->getChildren()->objectAtIndex(i));
    }
    // A null icon counts as not showing the frame, so a failed cast ends in a failed expectation
    // instead of a crash.
    static bool shows(eng::Sprite* icon, const char* frame) {
        return icon && icon->displayFrame() == eng::SpriteFrameCache::getInstance()->spriteFrameByName(frame);
    }
};

// Kind 1 goes to mNodeLab as an icon with its count beside it; kind 3 goes to mNodeSpr with the
// count as a child of the icon. The place follows the entry's index in the whole text, so the
// potion, second entry but first child of its holder, is placed with index 1.
TEST_F(cvTask40RewardTest, ACurrencyThenGoodsDrawAPlusCountAndABareCountOnTheIcon) {
    cvTask40LineLayer* r = rowWithBonus("1,6,100;3,3001,2");
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->mNodeLab->getChildrenCount(), 2u);
    eng::Sprite* coin = child(r->mNodeLab, 0);
    EXPECT_TRUE(shows(coin, "40191207.png"));
    EXPECT_EQ(coin->getPosition(), eng::Point(-20, 20));  // (W / 5 - 6) * 0 - 20, H / 2
    eng::LabelAtlas* coinCount = label(r->mNodeLab, 1);
    ASSERT_NE(coinCount, nullptr);
    EXPECT_EQ(coinCount->getString(), "+100");
    // The count sits 32 to the right of its icon: -20 + 32 = 12.
    EXPECT_EQ(coinCount->getPosition(), eng::Point(12, 20));
    EXPECT_FLOAT_EQ(coinCount->getScale(), 0.36f);
    EXPECT_EQ(coinCount->getAnchorPoint(), eng::Point(0, 0.5f));
    EXPECT_EQ(coinCount->getItemWidth(), 45);

    ASSERT_EQ(r->mNodeSpr->getChildrenCount(), 1u);
    eng::Sprite* potion = child(r->mNodeSpr, 0);
    EXPECT_TRUE(shows(potion, "goods_potion_small.png"));
    // With W = 320 this is (80 + 18) * 1 - 30 = 68.
    EXPECT_EQ(potion->getPosition(), eng::Point(68, 30));  // (W / 4 + 18) * 1 - 30, H / 2
    EXPECT_FLOAT_EQ(potion->getScale(), 0.7f);
    // The quality ring is found by its tag, 888, and centred on the 100 x 100 icon frame. Its
    // z-order of 0 keeps it below the count, which has 8.
    auto* ring = dynamic_cast<eng::Sprite*>(potion->getChildByTag(888));
    EXPECT_TRUE(shows(ring, "40191252.png"));  // star 1
    EXPECT_EQ(ring->getPosition(), eng::Point(50, 50));
    EXPECT_EQ(ring->getZOrder(), 0);
    eng::LabelAtlas* count = nullptr;
    // The count is looked up by class because the icon's children also include the ring.
    for (eng::Ref* c : *potion->getChildren()) {
        if (auto* l = dynamic_cast<eng::LabelAtlas*>(c)) count = l;
    }
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "2");
    EXPECT_EQ(count->getZOrder(), 8);
    EXPECT_EQ(count->getPosition(), eng::Point(74, 22));
}

TEST_F(cvTask40RewardTest, EachKindHasItsPlaceAndAShortEntryEndsTheRow) {
    // Pet, equipment, a fragment of sub-type 1, an unknown kind, then a short
    // entry: the currency after it is not drawn.
    cvTask40LineLayer* r = rowWithBonus("2,1003,1;4,4003,3;3,3101,5;9,1,1;3,3001;1,2,50;");
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->mNodeSpr->getChildrenCount(), 3u);
    eng::Sprite* pet = child(r->mNodeSpr, 0);
    EXPECT_TRUE(shows(pet, "ZT3_3.png"));
    EXPECT_EQ(pet->getPosition(), eng::Point(40, 30));
    EXPECT_TRUE(shows(dynamic_cast<eng::Sprite*>(pet->getChildByTag(888)), "40191257.png"));  // star 4
    eng::Sprite* armour = child(r->mNodeSpr, 1);
    EXPECT_TRUE(shows(armour, "equip_armour_blue.png"));
    // With W = 320 this is (64 - 10) * 1 = 54; equipment uses a different step from goods, whose
    // third entry below lands at 98 * 2 - 30 = 166.
    EXPECT_EQ(armour->getPosition(), eng::Point(54, 30));  // (W / 5 - 10) * 1
    EXPECT_TRUE(shows(dynamic_cast<eng::Sprite*>(armour->getChildByTag(888)), "40191254.png"));  // colour 3
    eng::Sprite* fragment = child(r->mNodeSpr, 2);
    EXPECT_TRUE(shows(fragment, "goods_fragment_fox.png"));
    EXPECT_EQ(fragment->getPosition(), eng::Point(166, 30));  // (W / 4 + 18) * 2 - 30
    EXPECT_FLOAT_EQ(fragment->getScale(), 0.575f);
    // The ring is a child of the icon and inherits its scale, so it ends up at 0.575 * 1.2 = 0.69
    // of its own size.
    EXPECT_FLOAT_EQ(fragment->getChildByTag(888)->getScale(), 1.2f);
    // Stays false unless the fragment mark is found at its corner position, so a missing mark
    // fails as well as a misplaced one.
    bool marked = false;
    for (eng::Ref* c : *fragment->getChildren()) {
        auto* s = dynamic_cast<eng::Sprite*>(c);
        if (s && shows(s, "40192640.png")) marked = s->getPosition() == eng::Point(85, 85);
        if (auto* l = dynamic_cast<eng::LabelAtlas*>(c)) {
            EXPECT_EQ(l->getPosition(), eng::Point(62, 22));
        }
    }
    EXPECT_TRUE(marked);
    // The pet's and the armour's counts go to the currency holder, 32 to the right of their icons.
    ASSERT_EQ(r->mNodeLab->getChildrenCount(), 2u);
    EXPECT_EQ(label(r->mNodeLab, 0)->getString(), "1");
    EXPECT_EQ(label(r->mNodeLab, 0)->getPosition(), eng::Point(72, 20));
    EXPECT_EQ(label(r->mNodeLab, 1)->getString(), "3");
    EXPECT_EQ(label(r->mNodeLab, 1)->getPosition(), eng::Point(86, 20));
}

TEST_F(cvTask40RewardTest, CurrencyIconsByIdAndQualityRingsOnlyForOneToSix) {
    struct Case {
        const char* bonus;
        const char* frame;
    };
    // Ids 6 and 13 share one icon.
    for (const Case& c : {Case{"1,2,5", "40192602.png"}, Case{"1,6,5", "40191207.png"}, Case{"1,13,5", "40191207.png"},
                          Case{"1,1,5", "40191209.png"}}) {
        cvTask40LineLayer* r = rowWithBonus(c.bonus);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(shows(child(r->mNodeLab, 0), c.frame)) << c.bonus;
        // Each round needs an empty task list and a fresh screen, or the 10001 of the round before
        // would still be listed.
        kxUIMgr::CloseAllUI();
        player->CleanupTaskList();
    }
    eng::Sprite* icon = eng::Sprite::create();
    // One icon serves all three values: none may add a ring, so nothing is left over from one
    // value to the next.
    for (int quality : {0, -1, 7}) {
        cvTask40LineLayer::create()->SetBackBg(icon, quality);
        EXPECT_EQ(icon->getChildByTag(888), nullptr) << quality;
    }
}

// Opens the list with chosen tasks and states, then asks the guide manager which node it points
// at. The ids from 108001 up are the tutorial's tasks; whether they are open decides which step is
// guided.
class cvTask40TutorialTest : public cvTask40LayerTest {
protected:
    // Takes pairs of task id and state. All become type 1 records, so each one is listed and the
    // states alone decide the cells.
    void openWith(const std::vector<std::pair<int, int>>& tasks) {
        std::vector<TaskRow> rows;
        for (const auto& t : tasks) rows.push_back(TaskRow(t.first, 1, 1));
        writeTasks(rows);
        for (const auto& t : tasks) addTask(t.first, t.second);
        screen = open<cvTask40Layer>("cvTask40Layer");
        ASSERT_NE(screen, nullptr);
    }
    static GuideManager* guide() { return GuideManager::GetInst(); }
    // A tap where the guide's strict box is.
    static void guideTap(eng::Node* node) {
        frame();
        eng::testing::tap(node->getParent()->convertToWorldSpace(node->getPosition()));
        frame();
    }
};

TEST_F(cvTask40TutorialTest, TheFirstClaimPointsAtTheSecondRowAfterAWaitAndPressesItOnTheTap) {
    // 108005 is running; the completed task 10001 is in cell 1.
    ASSERT_TRUE(connect());
    // States 2, 3 and 4 put 108005 in cell 0, 10001 in cell 1 and 10002 in cell 2.
    openWith({{108005, 2}, {10001, 3}, {10002, 4}});
    EXPECT_EQ(guide()->GetGuideTarget(), nullptr);
    eng::testing::stepSeconds(0.02);
    cvTask40LineLayer* second = row(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(taskOf(second), 10001);
    EXPECT_EQ(guide()->GetGuideTarget(), second->mBtnAward);
    guideTap(second->mBtnAward);
    EXPECT_EQ(nextTaskRequest(), (TaskRequest{1, 10001}));
    // One tap on the guided button must lead to one claim, not to one from the guide and another
    // from the button.
    EXPECT_TRUE(sentNothingMore());
}

TEST_F(cvTask40TutorialTest, WithTheClaimTaskDoneAndOneOfTheLaterStepsOpenTheCloseButtonIsGuided) {
    openWith({{108001, 2}, {108012, 2}});
    // No time is stepped here: unlike the claim, the close button is guided as soon as the screen
    // is open.
    EXPECT_EQ(guide()->GetGuideTarget(), screen->mBtnClose);
    guideTap(screen->mBtnClose);
    // The tap has closed the screen, so the manager is asked for it and the old pointer is not
    // used again.
    EXPECT_EQ(kxUIMgr::FindUI<cvTask40Layer>(), nullptr);
    EXPECT_EQ(guide()->GetRegisteredGuide("cvTask40Layer"), nullptr);
}

TEST_F(cvTask40TutorialTest, NothingIsGuidedOutsideTheTutorialOrWhenItsStepsAreDone) {
    openWith({{10001, 3}});  // no tutorial task open: test 1 is false
    // Longer than the 0.02 seconds after which the claim guide appears, so a late guide would be
    // noticed.
    eng::testing::stepSeconds(0.05);
    EXPECT_EQ(guide()->GetGuideTarget(), nullptr);
    kxUIMgr::CloseAllUI();
    player->CleanupTaskList();
    openWith({{108001, 2}, {10001, 3}});  // 108005 and 108011 to 108016 not open
    eng::testing::stepSeconds(0.05);
    EXPECT_EQ(guide()->GetGuideTarget(), nullptr);
}

TEST_F(cvTask40TutorialTest, AMissingTargetRowGuidesNothing) {
    openWith({{108005, 2}});  // one row: cell 1 does not exist
    eng::testing::stepSeconds(0.05);
    EXPECT_EQ(guide()->GetGuideTarget(), nullptr);
    EXPECT_NE(kxUIMgr::FindUI<cvTask40Layer>(), nullptr);
}

// The same tasks guide nothing on opening, as the test of finished steps shows, so the target here
// comes from running step 1006.
TEST_F(cvTask40TutorialTest, TheLevelUpTipSendsTheTutorialBackToTheCloseButton) {
    openWith({{108001, 2}, {10001, 3}});
    GuideManager::GetInst()->ExecuteGuide("cvTask40Layer", 1006);
    EXPECT_EQ(guide()->GetGuideTarget(), screen->mBtnClose);
}

// The first number of a condition picks the rule. An empty list, 0 or 2 lets the task show at any
// level, so {2, 50} passes at level 1. With 1 the second number is the lowest level: {1, 10} hides
// at 9 and shows at 10. A 1 without a level hides the task even at 99. Attribute tags run from 0
// to 17, and those just outside give the error text.
TEST(cvTask40LayerFunctions, TheLevelFilterAndTheAttributeLabels) {
    struct Case {
        std::vector<int> condition;
        int level;
        bool shown;
    };
    for (const Case& c : {Case{{}, 1, true}, Case{{0}, 1, true}, Case{{2, 50}, 1, true}, Case{{1, 10}, 9, false},
                          Case{{1, 10}, 10, true}, Case{{1}, 99, false}}) {
        EXPECT_EQ(cvTask40Layer::IsTaskCanShowByLV(c.condition, c.level), c.shown) << c.level;
    }
    EXPECT_EQ(GetPlayerAttrLabelByTag(18), "error ");
    EXPECT_EQ(GetPlayerAttrLabelByTag(-1), "error ");
}

TEST_F(cvTask40LayerTest, AttributeLabelsPanelsAndTheBattleJump) {
    EXPECT_EQ(GetPlayerAttrLabelByTag(0), UiText("PLAYER_ATTR_LV"));
    EXPECT_EQ(GetPlayerAttrLabelByTag(17), UiText("PLAYER_ATTR_TIAOZHANNUM"));
    JumpToPanel(4);
    EXPECT_NE(kxUIMgr::GetUILayer()->getChildrenCount(), 0u);
    kxUIMgr::CloseAllUI();
    // Counted after closing panel 4, so that only a panel opened by the next two calls could
    // change the number.
    const unsigned int before = kxUIMgr::GetUILayer()->getChildrenCount();
    JumpToPanel(5);  // the task list knows panels 1 to 4
    JumpToPanel(0);
    EXPECT_EQ(kxUIMgr::GetUILayer()->getChildrenCount(), before);
    // Sets the world's map id to 0, so that battleAsked reads 0 until a battle is really asked
    // for; it has to come before the first jump.
    recordChapter(10111);
    JumpToBattle(10111);  // no pet in the formation: the toast only
    EXPECT_EQ(battleAsked(), 0);
    putPetInFormation();
    JumpToBattle(10111);
    EXPECT_EQ(battleAsked(), 10111);
}

// The player has no tasks here, so the three entries can only come from the table records.
TEST_F(cvTask40LayerTest, TheFirstGenerationStoreHasOneEmptyEntryPerTaskRecord) {
    writeTasks({TaskRow(10001, 1, 1), TaskRow(10002, 1, 1), TaskRow(10005, 1, 1)});
    kxTaskSys::initTaskList();
    ASSERT_NE(kxTaskSys::mTaskList, nullptr);
    ASSERT_EQ(kxTaskSys::mTaskList->count(), 3u);
    auto* first = static_cast<TaskInfo*>(kxTaskSys::mTaskList->objectAtIndex(0));
    EXPECT_EQ(first->getTaskId() + first->getTaskCount() + first->getIsFinish() + first->getIsGetBonus(), 0);
}

}  // namespace
