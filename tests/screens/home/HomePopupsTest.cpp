// The home screen's popups: the reward grid (its geometry, the item kinds of
// task rewards, the gift-code entries), the level-up popup, the gift-code
// popup and what a real server receives from it, the announcement, the
// single reward row and the first-generation task list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/Dictionary.h"
#include "engine/EditBox.h"
#include "engine/GuiScrollView.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/testing/Frames.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/Keyboard.h"
#include "engine/testing/NodeSearch.h"
#include "network/kxMsgMgr.h"
#include "peer/GameServerPeer.h"
#include "protos/CltOther.pb.h"
#include "screens/home/cvGonggaoLayer.h"
#include "screens/home/cvInputRewardLayer.h"
#include "screens/home/cvPlayerLevelUpTipsLayer.h"
#include "screens/home/cvRewardTipLayer.h"
#include "screens/home/cvRewardTipLineLayer.h"
#include "screens/tasks/cvTaskListLayer.h"
#include "screens/tasks/cvTaskListLineLayer.h"
#include "screens/tasks/kxTaskSys.h"
#include "ui/UiText.h"
#include "ui/kxFlowTipsView.h"
#include "ui/kxLoadingControl.h"
#include "ui/widget/cvCommonItemBox.h"

namespace {

// Builds one record for task.xml in which only the id and the bonus vary. The bonus is a list of
// "type,id,count" entries parted by semicolons, and it is inserted without XML escaping.
std::string taskWithBonus(int id, const std::string& bonus) {
    return "  <task><id>" + std::to_string(id) +
           "</id><name>T</name><name_icon>n</name_icon><icon>i</icon><type>4</type><sub_type>1</sub_type>"
           "<pre_task_id>0</pre_task_id><display_condition>0</display_condition><description>d</description>"
           "<bonus>" +
           bonus + "</bonus><require/><limit_time_type>0</limit_time_type><limit_begin_time/><limit_end_time/>"
                   "<link/></task>\n";
}

class HomePopupsTest : public HomeTest {
protected:
    template <class T>
    T* openPopup(const char* className) {
        auto* popup = dynamic_cast<T*>(kxUIMgr::CreateUI(layoutOf(className), kxUIMgr::LAYOUT_CENTER));
        // A missing layout or a wrong class is recorded as a failure but does not stop the test,
        // so the caller still receives null. The frame that follows lets the new tree settle
        // before it is tapped.
        EXPECT_NE(popup, nullptr);
        frame();
        return popup;
    }
    // The reward popup filled with a task's rewards.
    cvRewardTipLayer* rewardsOf(const std::string& bonus) {
        // The order matters: the table has to be written before it is read, and read before the
        // task is given, or the task would not get these rewards from its record.
        writeTable("task.xml", taskWithBonus(10000, bonus));
        readTables();
        kxTask* task = giveTask(10000, 3);
        cvRewardTipLayer* popup = openPopup<cvRewardTipLayer>("cvRewardTipLayer");
        popup->ShowReward(task);
        return popup;
    }
    // Gives null when the cell has no child with the box tag or that child is of another class.
    // The cell itself must not be null.
    static cvCommonItemBox* boxOf(eng::Node* cell) {
        return dynamic_cast<cvCommonItemBox*>(cell->getChildByTag(cvRewardTipLayer::kBoxTag));
    }
    static std::vector<std::string> toasts() {
        // The texts come in the child order of the UI layer, and other children are passed over.
        // The gift-code test takes the last one as the answer to its latest tap.
        std::vector<std::string> texts;
        for (eng::Ref* child : *kxUIMgr::GetUILayer()->getChildren()) {
            if (auto* toast = dynamic_cast<kxFlowTipsView*>(child)) texts.push_back(toast->getLabel()->getString());
        }
        return texts;
    }
};

TEST_F(HomePopupsTest, TheRewardGridHasFourBoxesToARowAndScrollsItsRows) {
    checkLog = false;  // the item icons' sheets are not bundled
    cvRewardTipLayer* popup = rewardsOf("3,3001,2;4,5001,1;7,3002,1;1,2,100;2,1001,1");
    const eng::Size area = popup->mNodeScr->getContentSize();
    // A cell is a quarter of the visible width and half of its height, so two rows fit without
    // scrolling.
    const eng::Size cell(area.width / 4, area.height / 2);
    eng::gui::ScrollView* view = popup->GetScrollView();
    ASSERT_EQ(popup->GetCells().size(), 5u);
    // Five rewards need two rows, four in the first and one in the second.
    EXPECT_EQ(view->getInnerContainerSize().height, 2 * cell.height);
    for (size_t k = 0; k < 5; ++k) {
        // Positions count from the bottom left, so the first row has the highest y. With two rows,
        // cell 0 is at y = 2h - h = h, and cell 4 starts the second row at x = 0, y = 2h - 2h = 0.
        EXPECT_EQ(popup->GetCells()[k]->getPosition(),
                  eng::Point((k % 4) * cell.width, view->getInnerContainerSize().height - (k / 4 + 1) * cell.height))
            << k;
        EXPECT_EQ(popup->GetCells()[k]->getContentSize(), cell);
        EXPECT_EQ(boxOf(popup->GetCells()[k])->getPosition(), eng::Point(cell.width / 2, cell.height / 2));
    }
    // The item-box kind of each reward type: 3 goods, 4 equipment, every other the first kind.
    const int kinds[] = {1, 2, 0, 0, 0};
    // The item id is the middle number of an entry: "1,2,100" gives 2, and the 100 is its count.
    const int ids[] = {3001, 5001, 3002, 2, 1001};
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(boxOf(popup->GetCells()[k])->GetItemKind(), kinds[k]) << k;
        EXPECT_EQ(boxOf(popup->GetCells()[k])->GetItemId(), ids[k]) << k;
    }

    // Nine rewards take three rows; the third scrolls into view.
    popup->removeFromParent();
    // The next call gives task 10000 again with other rewards, so the earlier task is removed
    // first.
    player->CleanupTaskList();
    popup = rewardsOf("3,3001,1;3,3001,1;3,3001,1;3,3001,1;3,3001,1;3,3001,1;3,3001,1;3,3001,1;3,3001,1");
    view = popup->GetScrollView();
    EXPECT_EQ(view->getInnerContainerSize().height, 3 * cell.height);
    // Index 8 is column 0 of the third row, so its y is 3h - 3h = 0.
    EXPECT_EQ(popup->GetCells()[8]->getPosition(), eng::Point(0, 0));
    const eng::Point inside = popup->mNodeScr->convertToWorldSpace(eng::Point(area.width / 2, area.height / 2));
    // The finger goes down in the middle of the view and moves up by 240 in two steps, with a
    // frame after each so that the view sees a drag and not a jump. The 90 frames after release
    // give the scrolling time to come to rest.
    eng::testing::touchBegan(inside);
    frame();
    eng::testing::touchMoved(inside + eng::Point(0, 120));
    frame();
    eng::testing::touchMoved(inside + eng::Point(0, 240));
    frame();
    eng::testing::touchEnded(inside + eng::Point(0, 240));
    eng::testing::stepFrames(90);
    EXPECT_EQ(view->getInnerContainer()->getPosition().y, 0.0f);  // the last row at the bottom of the view

    // One row keeps the view's own height.
    popup->removeFromParent();
    player->CleanupTaskList();
    popup = rewardsOf("3,3001,1;3,3002,1");
    // One row alone would be half as high as the view, but the container never gets lower than the
    // view. The row therefore sits at the top, at y = area.height - cell.height, instead of at 0.
    EXPECT_EQ(popup->GetScrollView()->getInnerContainerSize().height, area.height);
    EXPECT_EQ(popup->GetCells()[1]->getPosition(), eng::Point(cell.width, area.height - cell.height));
}

TEST_F(HomePopupsTest, AGiftShowsItsTwoNumberEntriesInTheFreeCells) {
    checkLog = false;  // the item icons' sheets are not bundled
    // The middle entry has three numbers and is left out. It leaves no gap either: 3003 moves up
    // into the second cell, at a quarter of the width.
    writeTable("key_gift.xml", "  <key_gift><id>5</id><gift>3001,2;3002,1,9;3003,4</gift><des>d</des></key_gift>\n");
    cvRewardTipLayer* popup = openPopup<cvRewardTipLayer>("cvRewardTipLayer");
    // Reading the tables after the popup has opened is early enough, because the gift is looked up
    // only in ShowRewardByKeyGiftId.
    readTables();
    popup->ShowRewardByKeyGiftId(5);
    ASSERT_EQ(popup->GetCells().size(), 2u);
    EXPECT_EQ(boxOf(popup->GetCells()[0])->GetItemId(), 3001);
    EXPECT_EQ(boxOf(popup->GetCells()[1])->GetItemId(), 3003);
    EXPECT_EQ(boxOf(popup->GetCells()[1])->GetItemKind(), 1);
    EXPECT_EQ(popup->GetCells()[1]->getPosition().x, popup->mNodeScr->getContentSize().width / 4);

    // A tap on a box opens the item information of its item.
    tap(popup->GetCells()[1]);
    // The recorder is installed as the item information port, so the tap ends up as an id in this
    // list instead of opening a real popup.
    EXPECT_EQ(links.itemInfo, std::vector<int>{3003});

    // A gift without a row: the error, and the popup is emptied.
    log.clear();
    popup->ShowRewardByKeyGiftId(99);
    EXPECT_TRUE(popup->GetCells().empty());
    // The container is checked as well as the cell list, since clearing the list alone would leave
    // the previous gift's boxes on the screen.
    EXPECT_EQ(popup->GetScrollView()->getInnerContainer()->getChildrenCount(), 0u);
    EXPECT_TRUE(log.contains("can not find key_gift data by id : 99.xml"));

    // The button is found by the handler it calls, so the test does not depend on a member name or
    // a position.
    tap(eng::testing::findMenuItem(popup, eng::menuSelector(&cvRewardTipLayer::OnBtnGetReward)));
    EXPECT_EQ(kxUIMgr::FindUI<cvRewardTipLayer>(), nullptr);
}

TEST_F(HomePopupsTest, TheLevelUpPopupShowsBeforeAndAfter) {
    // Only level 9 is written. It supplies the stamina limit before the level-up for a player who
    // is now level 10.
    writeTable("level.xml", "  <level><id>9</id><exp_min>0</exp_min><exp_max>1</exp_max><life>128</life></level>\n");
    readTables();
    player->setLevel(10);
    player->setPreStamina(30);
    player->setStamina(60);
    player->setMaxStamina(140);
    // The player's values and the flag are set before opening, because the popup fills its labels
    // and clears the flag as it opens.
    player->setIsLevelUp(true);
    auto* popup = openPopup<cvPlayerLevelUpTipsLayer>("cvPlayerLevelUpTipsLayer");
    EXPECT_FALSE(player->getIsLevelUp());
    EXPECT_EQ(popup->mlabel_level_pre->getString(), "9");
    EXPECT_EQ(popup->mlabel_level_cur->getString(), "10");
    EXPECT_EQ(popup->mLabel_pet_limit_pre->getString(), "9");
    EXPECT_EQ(popup->mLabel_pet_limit_cur->getString(), "10");
    EXPECT_EQ(popup->mlabel_stamina_pre->getString(), "30");
    EXPECT_EQ(popup->mlabel_stamina_cur->getString(), "60");
    // The two limits have different sources: 128 is the life value in the level 9 row, while 140
    // is the player's own maximum.
    EXPECT_EQ(popup->mLabel_stamina_limit_pre->getString(), "128");
    EXPECT_EQ(popup->mLabel_stamina_limit_cur->getString(), "140");
    eng::testing::stepFrames(19);  // 0.42 s
    EXPECT_FLOAT_EQ(popup->mRootNode->getScale(), 1.1f);

    // Without the level table's row of the previous level, that limit shows nothing.
    player->setLevel(12);
    // Level 12 needs the row of level 11, which the table lacks. UpdateData refreshes the open
    // popup, so the label must be emptied and not keep 128.
    popup->UpdateData();
    EXPECT_EQ(popup->mLabel_stamina_limit_pre->getString(), "");

    // Closing hands the tutorial on to the battle success and task screens.
    RecordingTutorial* success = RecordingTutorial::create();
    RecordingTutorial* tasks = RecordingTutorial::create();
    // Both recorders are registered with step -5, which is the first step each of them receives.
    // Closing the popup then adds 0 for cvSuccessLayer and 1006 for cvTask40Layer.
    GuideManager::GetInst()->AddRegisterGuide(success, "cvSuccessLayer", -5);
    GuideManager::GetInst()->AddRegisterGuide(tasks, "cvTask40Layer", -5);
    tap(eng::testing::findMenuItem(popup, eng::menuSelector(&cvPlayerLevelUpTipsLayer::OnBtnClosed)));
    EXPECT_EQ(kxUIMgr::FindUI<cvPlayerLevelUpTipsLayer>(), nullptr);
    EXPECT_EQ(success->steps, (std::vector<int>{-5, 0}));
    EXPECT_EQ(tasks->steps, (std::vector<int>{-5, 1006}));
    // The names are unregistered so that no later step is sent to these recorders.
    GuideManager::GetInst()->ClearupRegisterGuide("cvSuccessLayer");
    GuideManager::GetInst()->ClearupRegisterGuide("cvTask40Layer");
}

// Runs the gift-code popup against a server peer inside the test, so the tests can check the bytes
// that arrive and not just the call that sends them.
class GiftCodeTest : public HomePopupsTest {
protected:
    void SetUp() override {
        HomePopupsTest::SetUp();
        eng::testing::writePng(folders, "img/unpackimg/blank.png", 8, 8);
        // The popup is opened only once the peer has seen the connection; a failure here ends
        // SetUp and leaves popup null.
        ASSERT_TRUE(kxMsgMgr::ConnectServer(peer.host(), peer.port(), true) && peer.waitForConnections(1));
        popup = openPopup<cvInputRewardLayer>("cvInputRewardLayer");
    }
    void TearDown() override {
        // An accepted code leaves the loading mask up, so it is removed here. The client is
        // replaced while the peer still exists, since members are destroyed only after TearDown.
        kxLoadingControl::RemoveMask();
        kxMsgMgr::CreateNewClient();
        HomePopupsTest::TearDown();
    }
    // Types a code into the box and presses the keyboard's return key, as a player would.
    void type(const std::string& code) {
        frame();
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(eng::testing::typeText(popup->GetEditBox(), code));
        ASSERT_TRUE(eng::testing::pressReturn());
        frame();
    }
    void confirm() { tap(eng::testing::findMenuItem(popup, eng::menuSelector(&cvInputRewardLayer::OnBtnConfirm))); }

    testpeer::GameServerPeer peer;
    // The UI tree holds the popup, so this pointer must not be used once the popup has closed.
    cvInputRewardLayer* popup = nullptr;
};

TEST_F(GiftCodeTest, TheBoxOverTheLabelTakesSixteenCharactersWithoutPlaceholder) {
    ASSERT_NE(popup->GetEditBox(), nullptr);
    EXPECT_EQ(popup->GetEditBox()->getParent(), popup->mLabelInputBar);
    EXPECT_EQ(popup->GetEditBox()->getMaxLength(), 16);
    EXPECT_EQ(popup->GetEditBox()->getPlaceHolder(), "");
    EXPECT_EQ(popup->mLabelInputBar->getString(), "");
    type("AB12");
    EXPECT_EQ(popup->mLabelInputBar->getString(), "AB12");
    // After return the label holds the code and the box is empty, which is why the other tests set
    // or read the label.
    EXPECT_EQ(popup->GetEditBox()->getText(), "");
    // Editing again starts from the code typed so far.
    type("cd");
    EXPECT_EQ(popup->mLabelInputBar->getString(), "AB12cd");
}

TEST_F(GiftCodeTest, OnlyACodeOfExactlyEightBytesIsSentAsTyped) {
    // The refused codes have 0, 7, 9 and 12 bytes; the last is four characters of three bytes
    // each. Length is counted in bytes, so a short-looking code can still be too long.
    for (const std::string& bad : {std::string(""), std::string("ABCD123"), std::string("ABCD12345"),
                                   std::string("\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B")}) {
        SCOPED_TRACE(bad);
        // The code is put straight into the label, where the confirm button reads it, without
        // going through the keyboard.
        popup->mLabelInputBar->setString(bad);
        confirm();
        ASSERT_FALSE(toasts().empty());
        EXPECT_EQ(toasts().back(), UiText("RET_CDKEY_ERROR"));
        // A refused code must not raise the loading mask, as no answer would come to take it down.
        EXPECT_EQ(kxUIMgr::FindUI<kxLoadingControl>(), nullptr);
    }
    // Editing starts from the label's text, so the last refused code has to be cleared or the new
    // one would be added to it.
    popup->mLabelInputBar->setString("");
    // The code is eight bytes only if its three spaces count. It must arrive with them and with
    // its mixed case, neither trimmed nor changed.
    type(" aB3 5c ");
    confirm();
    // The frame arrives over a real connection, so the test waits for it before reading the list.
    ASSERT_TRUE(peer.waitForFrames(1));
    const testpeer::Frame frame = peer.frames()[0];
    EXPECT_EQ(frame.msgCmd, 1360u);
    cl::CltCdKey code;
    ASSERT_TRUE(code.ParseFromString(frame.body));
    EXPECT_EQ(code.cd_key(), " aB3 5c ");
    EXPECT_NE(kxUIMgr::FindUI<kxLoadingControl>(), nullptr);
    EXPECT_EQ(peer.frames().size(), 1u);  // the refused codes sent nothing
}

TEST_F(GiftCodeTest, ATouchOnThePopupItselfClosesIt) {
    tap(popup->mRootNode);
    EXPECT_EQ(kxUIMgr::FindUI<cvInputRewardLayer>(), nullptr);
}

TEST_F(HomePopupsTest, TheAnnouncementShowsItsTextAndCloses) {
    openHome();
    // The handler is called directly with an ended touch and no sender, so the test needs no town
    // building to tap.
    town()->TouchEventCallFunc_Youjian(nullptr, eng::gui::TOUCH_EVENT_ENDED);
    cvGonggaoLayer* notice = kxUIMgr::FindUI<cvGonggaoLayer>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->mLabelText->getString(), UiText("UI_GONGGAO_TIPS"));
    frame();
    tap(eng::testing::findMenuItem(notice, eng::menuSelector(&cvGonggaoLayer::OnBtnClosed)));
    EXPECT_EQ(kxUIMgr::FindUI<cvGonggaoLayer>(), nullptr);
}

TEST_F(HomePopupsTest, TheSingleRewardRowKeepsItsItemForTheInformation) {
    // The row is read as a plain node and not opened as a screen, so its button handler is called
    // by hand below.
    auto* row = dynamic_cast<cvRewardTipLineLayer*>(kxCcbControl::ReadCcbNode(layoutOf("cvRewardTipLineLayer")));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->mSprBg->isVisible());
    EXPECT_FALSE(row->mSprSuiPian->isVisible());
    row->ShowTipReward(cvRewardTipLineLayer::kKindCurrency, 2, 50);
    EXPECT_EQ(row->GetShownId(), 2);
    // The handler gets no sender and must rely on the id kept by ShowTipReward: 2, not the amount
    // 50.
    row->OnBtnInfo(nullptr);
    EXPECT_EQ(links.itemInfo, std::vector<int>{2});
}

TEST_F(HomePopupsTest, TheFirstGenerationTaskListHasOneRowPerTask) {
    readTables();
    auto* list = openPopup<cvTaskListLayer>("cvTaskListLayer");
    // The expected count is read from the table, so the test holds for a task table of any length.
    const int tasks = CXmlReader::GetInstance()->GetTasklistTableCount();
    ASSERT_NE(kxTaskSys::mTaskList, nullptr);
    ASSERT_EQ(static_cast<int>(kxTaskSys::mTaskList->count()), tasks);
    eng::gui::ScrollView* view = list->GetScrollView();
    EXPECT_EQ(view->getDirection(), eng::gui::SCROLLVIEW_DIR_HORIZONTAL);
    EXPECT_TRUE(view->isBounceEnabled());
    // Each task takes 300 units of width, but the container is never narrower than the visible
    // area, so a short list still fills it.
    EXPECT_EQ(view->getInnerContainerSize().width, std::max(tasks * 300.0f, list->mScrollNode->getContentSize().width));
    for (int i = 0; i < tasks; ++i) {
        // The dictionary's keys start at 1, so the cell of task index 0 is under key 1, and
        // GetCellNumber returns that same key.
        auto* cell = static_cast<eng::Node*>(list->GetCells()->objectForKey(i + 1));
        ASSERT_NE(cell, nullptr);
        auto* row = dynamic_cast<cvTaskListLineLayer*>(cell->getChildByTag(cvTaskListLayer::kRowTag));
        ASSERT_NE(row, nullptr);
        const float rowWidth = row->getContentSize().width;
        // Cells are spaced by the row's real width, so the third starts at twice that width.
        // Inside its cell the row is moved right by half its width.
        EXPECT_EQ(cell->getPosition(), eng::Point(i * rowWidth, view->getInnerContainerSize().height / 2));
        EXPECT_EQ(row->getPosition(), eng::Point(rowWidth / 2, -15));
        EXPECT_EQ(list->GetCellNumber(cell), i + 1);
    }
    // A node that is not one of the cells, here the list itself, gives -1.
    EXPECT_EQ(list->GetCellNumber(list), -1);
    tap(list->mBtnClose);
    EXPECT_EQ(kxUIMgr::FindUI<cvTaskListLayer>(), nullptr);
}

}  // namespace
