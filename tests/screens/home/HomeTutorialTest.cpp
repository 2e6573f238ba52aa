// The home screen's tutorial: which chain step 0 and step -1 start from the
// player's open tutorial tasks, and the kinds of step: the short wait, the
// story dialog, the pointer on a button or a town building with what a tap
// on it opens, the scroll to the town's right end, the hand-over to another
// screen's tutorial, the level-up popup and the end of the tutorial.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <typeinfo>
#include <vector>

#include "HomeFixture.h"
#include "engine/GuiScrollView.h"
#include "engine/MenuItem.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/NodeSearch.h"
#include "engine/testing/SheetBuilder.h"
#include "screens/bag/cvBag40Layer.h"
#include "screens/home/cvPlayerLevelUpTipsLayer.h"
#include "screens/tasks/cvTask40Layer.h"
#include "ui/cvDialogCreater.h"

namespace {

constexpr int kOpen = 2;
// The story dialogs of the home screen's chains.
const int kTutorialDialogs[] = {3, 28, 29, 30, 107001, 108001, 109001, 112001, 113001, 115001};

class HomeTutorialTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        std::string rows;
        for (int id : kTutorialDialogs) {
            rows += "  <dialog><id>" + std::to_string(id) +
                    "</id><dir>0</dir><name>Guide</name><icon>npc_guide</icon><nextid>0</nextid>"
                    "<context>Line " +
                    std::to_string(id) + "</context></dialog>\n";
        }
        writeTable("dialog.xml", rows);
        eng::testing::writePng(folders, "img/unpackimg/half_img/npc_guide.png", 310, 512);
        eng::testing::writePng(folders, "img/ui/banshenxiang/banshenxiang.png", 64, 64);
        folders.writeResource("img/ui/banshenxiang/banshenxiang.plist",
                              eng::testing::SheetBuilder().frame("frame_gold.png", eng::Rect(0, 0, 32, 32)).plist());
    }
    void openWithTasks(std::initializer_list<int> tasks) {
        for (int id : tasks) giveTask(id, kOpen);
        openHome();
    }
    // Frames until the tutorial has settled (its waits are 0.01 s each).
    static void settle() {
        for (int i = 0; i < 5; ++i) frame();
    }
    // The dialog on screen and its line, or 0.
    static int shownDialog() {
        cvDialogCreater* dialog = kxUIMgr::FindUI<cvDialogCreater>();
        return dialog && !dialog->IsEnded() ? dialog->GetCurrentDialogId() : 0;
    }
    // Ends the dialog on screen as the player would, with its skip button.
    static void skipDialog() {
        cvDialogCreater* dialog = kxUIMgr::FindUI<cvDialogCreater>();
        ASSERT_NE(dialog, nullptr);
        tap(eng::testing::findMenuItem(dialog, eng::menuSelector(&cvDialogCreater::OnBtnClick)));
        settle();
    }
    static eng::Node* pointedAt() {
        return GuideManager::HasInst() ? GuideManager::GetInst()->GetGuideTarget() : nullptr;
    }
    static int nextAfterTap() { return GuideManager::GetInst()->GetNextStep(); }
    float townScroll() const {
        eng::gui::ScrollView* view = home->GetTownScrollView();
        return view->getInnerContainer()->getPosition().x;
    }
    float townRightEnd() const {
        eng::gui::ScrollView* view = home->GetTownScrollView();
        return view->getContentSize().width - view->getInnerContainerSize().width;
    }
};

TEST_F(HomeTutorialTest, StepZeroStartsTheChainOfTheFirstOpenTutorialTask) {
    using Town = cvMainScrollLayer;
    using Home = cvBaseMainViewLayer;
    struct Case {
        std::vector<int> tasks;
        int dialog;                      // the chain's story dialog, 0 for none
        bool scrollsRight;               // the town jumps to its right end first
        eng::MenuItem* Town::*building;  // what the pointer shows: a building...
        eng::MenuItem* Home::*button;    // ... or a button of the home screen
        int next;
    };
    const Case cases[] = {
        {{108004, 108001}, 29, true, &Town::mBtnBattle, nullptr, 1004},
        {{108001}, 107001, false, nullptr, &Home::mBtnStore, 23},
        {{108002}, 107001, false, nullptr, &Home::mBtnStore, 23},
        {{108005}, 108001, false, nullptr, &Home::mBtnTask, 1403},
        {{108007}, 109001, false, &Town::mShilingge, nullptr, 1204},
        {{108006}, 30, false, &Town::mShilingge, nullptr, 43},
        {{108008}, 30, false, &Town::mShilingge, nullptr, 43},
        {{108010}, 113001, false, &Town::mRank, nullptr, 63},
        {{108003}, 112001, true, &Town::mBtnBattle, nullptr, 83},
        {{108009}, 0, true, &Town::mBtnBattle, nullptr, 1603},
        {{108011}, 0, false, &Town::mBeiBao, nullptr, 10803},
        {{108012}, 0, false, nullptr, &Home::mBtnBonus, 20003},
        {{108013}, 0, false, &Town::mHeCheng, nullptr, 20203},
        {{108014}, 0, false, &Town::mBtnToXiulian, nullptr, 20403},
        {{108015}, 0, false, &Town::mShilingge, nullptr, 20803},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tasks.front());
        player->CleanupTaskList();
        for (int id : c.tasks) giveTask(id, kOpen);
        openHome();
        const float middle = townScroll();
        settle();
        EXPECT_EQ(shownDialog(), c.dialog);
        if (c.dialog) skipDialog();
        EXPECT_EQ(townScroll(), c.scrollsRight ? townRightEnd() : middle);
        eng::Node* expected =
            c.building ? static_cast<eng::Node*>(town()->*c.building) : static_cast<eng::Node*>(home->*c.button);
        EXPECT_EQ(pointedAt(), expected);
        if (pointedAt()) {
            EXPECT_EQ(nextAfterTap(), c.next);
        }
        kxUIMgr::CloseAllUI();
        GuideManager::DeleteInst();
    }
}

TEST_F(HomeTutorialTest, WithoutAnOpenTutorialTaskStepZeroDoesNothing) {
    for (std::vector<int> tasks : {std::vector<int>{}, {108016}, {108017, 108018, 108019}}) {
        player->CleanupTaskList();
        for (int id : tasks) giveTask(id, kOpen);
        openHome();
        settle();
        EXPECT_EQ(shownDialog(), 0);
        EXPECT_EQ(pointedAt(), nullptr);
        kxUIMgr::CloseAllUI();
    }
    // A tutorial task that is not open (state 3) starts nothing either.
    player->CleanupTaskList();
    giveTask(108001, 3);
    openHome();
    settle();
    EXPECT_EQ(shownDialog(), 0);
}

TEST_F(HomeTutorialTest, StepMinusOneOnReturn) {
    struct Case {
        std::vector<int> tasks;
        int dialog;
    };
    const Case cases[] = {
        {{108004, 108016}, 28},              // step 3: a wait, then dialog 28
        {{108006}, 30},                      // step 40
        {{108018, 108016}, 107001},          // step 20
        {{108017, 108018, 108016}, 115001},  // on to the end of the tutorial (step 100)
        {{108016}, 115001},
        {{108007, 108016}, 0},  // step 8001: no home-screen step
        {{108019, 108016}, 0},
        {{108017}, 0},  // no tutorial under way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tasks.front());
        player->CleanupTaskList();
        openHome();
        settle();
        for (int id : c.tasks) giveTask(id, kOpen);
        GuideManager::GetInst()->ExecuteGuide("cvBaseMainViewLayer", -1);
        settle();
        EXPECT_EQ(shownDialog(), c.dialog);
        kxUIMgr::CloseAllUI();
    }
}

TEST_F(HomeTutorialTest, AWaitIsOneHundredthOfASecondAndGoesWithTheScreen) {
    giveTask(108012, kOpen);
    readTables();
    home = dynamic_cast<cvBaseMainViewLayer*>(kxMainSys::CreateUI());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(pointedAt(), nullptr);  // step 20001 waits
    frame();
    EXPECT_EQ(pointedAt(), home->mBtnBonus);

    GuideManager::DeleteInst();
    home->GuideLoop(20001);
    home->retain();
    home->removeFromParent();
    frame();
    EXPECT_EQ(pointedAt(), nullptr);
    home->release();
}

TEST_F(HomeTutorialTest, APointedBuildingOpensItsScreenWhenTapped) {
    checkLog = false;  // the screens opened report their own missing pictures
    openWithTasks({108011});
    settle();
    ASSERT_EQ(pointedAt(), town()->mBeiBao);
    tap(town()->mBeiBao);
    EXPECT_NE(kxUIMgr::FindUI<cvBag40Layer>(), nullptr);
    EXPECT_NE(pointedAt(), town()->mBeiBao);

    // The battle building's tap is the home screen's battle button: the world map.
    kxUIMgr::CloseAllUI();
    GuideManager::DeleteInst();
    player->CleanupTaskList();
    openWithTasks({108009});
    settle();
    ASSERT_EQ(pointedAt(), town()->mBtnBattle);
    const unsigned int before = kxUIMgr::GetUILayer()->getChildrenCount();
    tap(town()->mBtnBattle);
    EXPECT_GE(kxUIMgr::GetUILayer()->getChildrenCount(), before);
    // The world map is open (its own tutorial step may lay the pointer over it).
    eng::Node* worldMap = kxCcbControl::ReadCcbNode(layoutOf("kxWorldMapLayer"));
    ASSERT_NE(worldMap, nullptr);
    int worldMaps = 0;
    for (eng::Ref* child : *kxUIMgr::GetUILayer()->getChildren()) {
        if (typeid(*child) == typeid(*worldMap)) ++worldMaps;
    }
    EXPECT_EQ(worldMaps, 1);
}

TEST_F(HomeTutorialTest, TheTaskButtonIsPointedAtAgainAfterItsTap) {
    checkLog = false;  // the task screen reports its own missing pictures
    openWithTasks({108005});
    settle();
    skipDialog();
    ASSERT_EQ(pointedAt(), home->mBtnTask);
    tap(home->mBtnTask);
    EXPECT_NE(kxUIMgr::FindUI<cvTask40Layer>(), nullptr);
    EXPECT_EQ(pointedAt(), home->mBtnTask);
    EXPECT_EQ(nextAfterTap(), 1403);
}

TEST_F(HomeTutorialTest, HandOversGoToTheOtherScreensTutorial) {
    openHome();
    settle();
    RecordingTutorial* workshop = RecordingTutorial::create();
    RecordingTutorial* worldMap = RecordingTutorial::create();
    GuideManager::GetInst()->AddRegisterGuide(workshop, "cvCardHeChengLayer", 0);
    GuideManager::GetInst()->AddRegisterGuide(worldMap, "kxWorldMapLayer", 0);
    home->GuideLoop(2);
    home->GuideLoop(8);
    home->GuideLoop(83);
    EXPECT_EQ(workshop->steps, (std::vector<int>{0, 40}));
    EXPECT_EQ(worldMap->steps, (std::vector<int>{0, 1, 1}));
    GuideManager::GetInst()->ClearupRegisterGuide("cvCardHeChengLayer");
    GuideManager::GetInst()->ClearupRegisterGuide("kxWorldMapLayer");
}

TEST_F(HomeTutorialTest, ALevelUpOpensTheLevelUpPopupAfterTheWait) {
    openHome();
    settle();
    GuideManager::GetInst()->ExecuteGuide("cvBaseMainViewLayer", 10101);
    EXPECT_EQ(kxUIMgr::FindUI<cvPlayerLevelUpTipsLayer>(), nullptr);
    frame();
    EXPECT_NE(kxUIMgr::FindUI<cvPlayerLevelUpTipsLayer>(), nullptr);
}

TEST_F(HomeTutorialTest, TheLastStepEndsTheTutorial) {
    openHome();
    settle();
    cvGuideProcessChecker::GetInst()->AddProcessTag(1);
    home->GuideLoop(102);
    EXPECT_FALSE(cvGuideProcessChecker::GetInst()->HasProcessTag(1));
}

TEST_F(HomeTutorialTest, AStoryDialogHidesTheAssistantButtonUntilItEnds) {
    openHome();
    cvDialogCreater* dialog = cvDialogCreater::CreateDialogs(nullptr, 28, nullptr, nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(home->mBtnXZS->isVisible());
    dialog->OnBtnClick(nullptr);
    EXPECT_TRUE(home->mBtnXZS->isVisible());
}

}  // namespace
