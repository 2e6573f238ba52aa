// The item picker's lists, sorts, rows and put-in; the attribute labels; the
// goods detail popups; and the first-generation pet picker grid and mini rows.
#include <gtest/gtest.h>

#include "PetsFixture.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/GuiScrollView.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "engine/testing/LayoutBuilder.h"
#include "screens/cards/cvCardLineLayer.h"
#include "screens/cards/cvLittleCardLayer.h"
#include "screens/pets/cvCardHeChengChoiseLayer.h"
#include "screens/pets/cvCardMiniLineLayer.h"
#include "screens/pets/cvDanyaoChooseLayer.h"
#include "screens/pets/cvDanyaoItemLayer.h"
#include "screens/pets/cvGoodsDetail3Layer.h"
#include "screens/pets/cvGoodsDetailLayer.h"
#include "screens/pets/cvItemSoltLayer.h"
#include "screens/pets/cvRongLingLayer.h"
#include "screens/pets/cvRongluLayer.h"
#include "state/entity/InstanceLineoObject.h"
#include "ui/UiText.h"

namespace {

// Each case reads the picker back in two ways: the item array gives the order of the ids, and the
// table gives the row layers with their texts.
class PetPickersTest : public PetsTest {
protected:
    // Returns null when the layout can't be loaded, and runs one frame after the list is requested
    // so that the callers look at a settled popup.
    cvDanyaoChooseLayer* openPicker(int type, int subType) {
        auto* picker = openLayout<cvDanyaoChooseLayer>(cvDanyaoChooseLayer::kLayoutFile);
        if (picker) picker->ShowListByType(type, subType);
        frame();
        return picker;
    }
    // Unique ids in the picker's own order. The list may hold goods or gear, hence the two casts;
    // an entry of neither type adds nothing, so a wrong entry shows up as a shorter vector.
    static std::vector<int> listed(cvDanyaoChooseLayer* picker) {
        std::vector<int> ids;
        for (eng::Ref* r : *picker->GetItems()) {
            if (auto* goods = dynamic_cast<cvGoodsItem*>(r)) ids.push_back(goods->GetUniqueId());
            if (auto* gear = dynamic_cast<cvEquipItem*>(r)) ids.push_back(gear->getId());
        }
        return ids;
    }
    // Gives null when the table has no cell at the index or the cell holds no row layer. The
    // callers use the result unchecked, so they ask only for rows they expect to be there.
    static cvDanyaoItemLayer* row(cvDanyaoChooseLayer* picker, unsigned int index) {
        eng::TableViewCell* cell = picker->GetTableView()->cellAtIndex(index);
        return cell ? dynamic_cast<cvDanyaoItemLayer*>(cell->getChildByTag(cvDanyaoChooseLayer::kRowTag)) : nullptr;
    }
};

TEST_F(PetPickersTest, TheListsKeepBagOrderAndSortLargerFirstStably) {
    // Goods 8001 has sub type 1 and 8002 has sub type 2, so a request for sub type 1 must pass
    // over item 2 and keep 1 and 3.
    giveGoods(1, 8001, 2);
    giveGoods(2, 8002, 1);
    giveGoods(3, 8001, 1);
    giveGoods(4, 8001, 0);  // no count: not listed (and not kept by the bag)
    cvDanyaoChooseLayer* picker = openPicker(0, 1);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(listed(picker), (std::vector<int>{1, 3}));
    EXPECT_TRUE(picker->mNodeDanyao->isVisible());
    EXPECT_FALSE(picker->mNodeHunyu->isVisible());
    EXPECT_EQ(row(picker, 1)->mLabItemNum->getString(), "1");
    EXPECT_EQ(row(picker, 0)->mLabName->getString(), "Goods 8001");
    // Each picker is closed before the next one opens. A leftover would also satisfy the FindUI
    // check at the end of this case.
    picker->OnCloseUI();

    // The levels come from the max_level column: 3, 4 and 3. Two equal levels on either side of a
    // larger one show both halves of the rule: 12 moves to the front, while 11 stays before 13.
    giveGoods(11, 7001, 1);
    giveGoods(12, 7002, 1);
    giveGoods(13, 7003, 1);
    picker = openPicker(1, 0);
    EXPECT_EQ(listed(picker), (std::vector<int>{12, 11, 13}));  // level 4, then the two of level 3 in bag order
    // Two effect entries: the second one's attribute and value stay shown.
    EXPECT_EQ(row(picker, 0)->mLabHunyuProperty->getString(), UiText("PET_ATTR_PROPERTY_NGQD"));
    // 40 ends the second entry of 7002, "5,12,40"; the first entry, "5,9,25", would have left 25
    // here.
    EXPECT_EQ(row(picker, 0)->mLabHunyuPropertyNum->getString(), "40");
    picker->OnCloseUI();

    // Gear is ordered by colour: 4301 has 3, while 4101 and 4102 both have 1 and so keep bag
    // order. The worn piece has colour 6 and would lead the list if it were not left out.
    giveEquip(21, 4101);
    giveEquip(22, 4301);
    giveEquip(23, 4102);
    giveEquip(24, 4601, 9);  // worn
    picker = openPicker(2, 0);
    EXPECT_EQ(listed(picker), (std::vector<int>{22, 21, 23}));
    EXPECT_EQ(row(picker, 0)->mLabLv->getString(), "3");
    EXPECT_FLOAT_EQ(row(picker, 0)->mSprIcon->getScale(), cvDanyaoItemLayer::kEquipIconScale);
    picker->OnCloseUI();

    picker = openPicker(0, 9);  // an empty list: no rows, the popup stays
    EXPECT_EQ(picker->GetTableView()->numberOfCells(), 0u);
    EXPECT_NE(kxUIMgr::FindUI<cvDanyaoChooseLayer>(), nullptr);
}

TEST_F(PetPickersTest, TheAttributeLabelsCoverIdsOneToTwentyTwo) {
    struct Case {
        int id;
        const char* key;
    } cases[] = {{1, "PET_ATTR_PROPERTY_HP"}, {9, "PET_ATTR_PROPERTY_WGQD"}, {21, "PET_ATTR_PROPERTY_ANIMA"},
                 {22, "PET_ATTR_PROPERTY_XXLV"}};
    for (const Case& c : cases) EXPECT_EQ(cvDanyaoItemLayer::GetPetAttrLabelByTag_inlay(c.id), UiText(c.key)) << c.id;
    // 0 and 23 lie just outside the two ends of the range; both give an empty text instead of the
    // nearest label.
    EXPECT_EQ(cvDanyaoItemLayer::GetPetAttrLabelByTag_inlay(0), "");
    EXPECT_EQ(cvDanyaoItemLayer::GetPetAttrLabelByTag_inlay(23), "");
}

TEST_F(PetPickersTest, APutInInformsBothOpenScreensAndReservesTheItem) {
    // A count of two lets the case see one piece reserved: the put-in takes the count from 2 to 1.
    cvGoodsItem* material = giveGoods(31, 8001, 2);
    // Both screens are open before the picker appears, because the checks below expect one picker
    // to reach the two of them.
    auto* fusion = openLayout<cvRongLingLayer>(cvRongLingLayer::kLayoutFile);
    auto* furnace = openLayout<cvRongluLayer>(cvRongluLayer::kLayoutFile);
    ASSERT_NE(fusion, nullptr);
    ASSERT_NE(furnace, nullptr);
    // The handler is called directly and the picker is looked up a frame later.
    fusion->OnBtnItemAssistance(nullptr, 0);
    frame();
    cvDanyaoChooseLayer* picker = kxUIMgr::FindUI<cvDanyaoChooseLayer>();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(furnace->EquipIcon(1)->isVisible());  // the furnace is told to show its icons
    tapOn(row(picker, 0)->mBtnPutIn);
    EXPECT_EQ(material->GetCount(), 1);
    // The slot keeps the unique id of the bag item, 31, and not its table id 8001.
    EXPECT_EQ(fusion->GetAssistantPill(), 31);
    EXPECT_EQ(furnace->GetEquipId(1), 0);  // the furnace is on its equipment tab and its slot was not being chosen
    EXPECT_EQ(kxUIMgr::FindUI<cvDanyaoChooseLayer>(), nullptr);
}

TEST_F(PetPickersTest, ATouchOutsideTheRowsClosesThePicker) {
    giveGoods(1, 8001, 2);
    cvDanyaoChooseLayer* picker = openPicker(0, 1);
    ASSERT_NE(picker, nullptr);
    // A real tap near the corner of the screen, away from the rows, so the picker's own touch
    // handling decides to close. Calling OnCloseUI would prove nothing about that.
    eng::testing::tap(eng::Point(20, 20));
    frame();
    EXPECT_EQ(kxUIMgr::FindUI<cvDanyaoChooseLayer>(), nullptr);
}

TEST_F(PetPickersTest, TheGoodsDetailShowsThePowersAndTheDifferenceToASecondItem) {
    giveGoods(41, 6001, 1);  // arm 30, inner 10
    giveGoods(42, 6002, 1);  // arm 35, spirit 12
    giveGoods(43, 6003, 1);  // an effect of kind 2 only
    // One popup instance serves all the ShowEquipMent calls below, so each call also shows that it
    // overwrites the texts and visibility left by the one before.
    auto* popup = dynamic_cast<cvGoodsDetailLayer*>(kxCcbControl::ReadCcbNode(cvGoodsDetailLayer::kLayoutFile));
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    // The up format brings its own plus sign and takes the difference as a number: 10 gives
    // "(+10)" and equal values give "(+0)".
    EXPECT_EQ(popup->GetUpFormat(), "(+%d)");
    // The first item is shown and the second is compared with it, as shown minus other: arm 30 -
    // 35 = -5, inner 10 - 0 = 10. Passing true turns on the worn mark.
    popup->ShowEquipMent(41, 42, true);
    EXPECT_EQ(popup->mGoodsNameLabel->getString(), "Goods 6001");
    EXPECT_EQ(popup->mEquipmentLVLabel->getString(), "Needs level 7");
    EXPECT_EQ(popup->mArmPowerLabel->getString(), "30");
    EXPECT_EQ(popup->mInnerLabel->getString(), "10");
    EXPECT_EQ(popup->mLingliLabel->getString(), "0");
    EXPECT_TRUE(popup->mIsOnEquip->isVisible());
    EXPECT_EQ(popup->mArmAppendLabel->getString(), "(-5)");  // the other is higher by 5: down format and colour
    EXPECT_EQ(popup->mArmAppendLabel->getColor(), eng::Color3B(255, 0, 0));
    EXPECT_EQ(popup->mInnerAppenLabel->getString(), "(+10)");
    EXPECT_EQ(popup->mInnerAppenLabel->getColor(), eng::Color3B(0, 255, 0));
    EXPECT_EQ(popup->mItemSlot->GetItemID(), 41);
    EXPECT_FALSE(popup->mItemSlot->mCount->isVisible());
    // The only entry of 6003 is "2,6,99". Entries of kind 2 don't count as powers, so the arm
    // label reads 0 and not 99.
    popup->ShowEquipMent(43, 43, false);  // equal values: the up format with 0
    EXPECT_EQ(popup->mArmPowerLabel->getString(), "0");
    EXPECT_EQ(popup->mArmAppendLabel->getString(), "(+0)");
    // A second id of 0 means there is nothing to compare with, which hides the difference label
    // instead of showing a zero.
    popup->ShowEquipMent(43, 0, false);
    EXPECT_FALSE(popup->mArmAppendLabel->isVisible());
    popup->ShowEquipMent(999, 0, true);  // not in the bag: left as it was
    EXPECT_EQ(popup->mGoodsNameLabel->getString(), "Goods 6003");

    // The icon check below looks up 5001.png in the shared frame cache, and this is the sheet the
    // fixture writes that frame into.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("img/ui/daoju/daoju40.plist");
    auto* goods = dynamic_cast<cvGoodsDetail3Layer*>(kxCcbControl::ReadCcbNode(cvGoodsDetail3Layer::kLayoutFile));
    ASSERT_NE(goods, nullptr);
    // This popup takes a table id: no item 5001 was put into the bag, yet its name and text
    // appear. The popup above looks up unique ids in the bag.
    goods->ShowEquipMent(5001, 0, false);
    EXPECT_EQ(goods->mGoodsNameLabel->getString(), "Goods 5001");
    EXPECT_EQ(goods->mLabelDesc->getString(), "About 5001");
    EXPECT_TRUE(goods->mItemSlot->mItemSlot->isFrameDisplayed(eng::SpriteFrameCache::getInstance()->spriteFrameByName("5001.png")));
    goods->ShowEquipMent(12345, 0, false);
    EXPECT_EQ(goods->mGoodsNameLabel->getString(), "Goods 5001");
}

class FirstGenerationPickerTest : public PetsTest {
protected:
    void SetUp() override {
        PetsTest::SetUp();
        using eng::testing::LayoutNode;
        // A tab is a node with a sprite tagged 1001 inside; the cases read that sprite's
        // visibility to see which tab is highlighted.
        auto tab = [](const char* member) {
            return LayoutNode("Node").member(member).set("size", "100,50").add(LayoutNode("Sprite").set("tag", "1001"));
        };
        // The member names and the OnBtnClose selector are matched by text, so they must stay
        // equal to the names the layer binds.
        writeLayout("data/ccb/test/picker.ccbi",
                    LayoutNode("cvCardHeChengChoiseLayer")
                        .add(LayoutNode("Node").member("mRootNode").set("size", "1280,720")
                                   .add(LayoutNode("Node").member("mCharactorListNode").set("size", "500,450"))
                                   .add(LayoutNode("Node").member("mFixScreenNode"))
                                   .add(tab("mRenButton")).add(tab("mGoldNode")).add(tab("mSoulNode")).add(tab("mEvilNode"))
                                   .add(LayoutNode("SubFile").member("mCarMessage").set("file", "data/ccb/chongwu/kapai/pet_line.ccbi"))
                                   .add(LayoutNode("Menu").add(LayoutNode("MenuItemImage").member("mCloseBtn")
                                                                       .set("size", "60,60").set("menuSelector", "OnBtnClose")))));
    }
};

class PickedTarget : public eng::Ref {
public:
    // The argument is read as a pointer to int during the call and its value copied out. -1 marks
    // a call without a pet, while the initial 0 means no call came.
    void OnPicked(void* argument) { picked = argument ? *static_cast<int*>(argument) : -1; }
    int picked = 0;
};

TEST_F(FirstGenerationPickerTest, TheGridListsARaceAndTheCloseHandsThePickedPetOn) {
    givePet(51, 1001, 3);  // human
    givePet(52, 1002, 4);  // god
    givePet(53, 1006, 5);  // human
    auto* picker = openLayout<cvCardHeChengChoiseLayer>("data/ccb/test/picker.ccbi");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->GetShownTab(), 0);
    // The keys are positions in the whole pet array, not in the filtered view, so the god between
    // the two humans leaves a gap at 1.
    EXPECT_EQ(picker->GetGrid()->intKeys(), (std::vector<long long>{0, 2}));  // the humans, by their array index
    EXPECT_TRUE(picker->mRenButton->getChildByTag(1001)->isVisible());
    EXPECT_FALSE(picker->mGoldNode->getChildByTag(1001)->isVisible());
    EXPECT_FALSE(picker->mCarMessage->isVisible());
    picker->OnGoldCickBtn(nullptr, 0);
    EXPECT_EQ(picker->GetGrid()->intKeys(), std::vector<long long>{1});
    picker->ShowAllData();
    EXPECT_EQ(picker->GetGrid()->count(), 3u);
    auto* widget = dynamic_cast<eng::gui::Widget*>(picker->GetGrid()->objectForKey(2));
    ASSERT_NE(widget, nullptr);
    EXPECT_FLOAT_EQ(widget->getPositionX(), 200.0f);  // third column of the all-pets view
    picker->SelGridEvent(widget, eng::gui::TOUCH_EVENT_ENDED);
    EXPECT_EQ(picker->GetSelectedIndex(), 2);
    EXPECT_TRUE(picker->mCarMessage->isVisible());
    picker->SelGridEvent(widget, eng::gui::TOUCH_EVENT_ENDED);  // the same again clears the selection
    EXPECT_EQ(picker->GetSelectedIndex(), -1);
    // The third event selects index 2 again, after 2 and then -1, so that the close has a pet to
    // hand on.
    picker->SelGridEvent(widget, eng::gui::TOUCH_EVENT_ENDED);

    PickedTarget* target = new PickedTarget;
    // The cast to the general callback type holds only while the object passed beside it really is
    // a PickedTarget.
    picker->registerCallBackFunctionD(target, static_cast<CallBackFuncModule::CallBackFunc>(&PickedTarget::OnPicked));
    tapOn(picker->mCloseBtn);
    // What arrives is the unique id of the pet at index 2, which is 53, not the index or the table
    // id 1006.
    EXPECT_EQ(target->picked, 53);
    EXPECT_EQ(kxUIMgr::FindUI<cvCardHeChengChoiseLayer>(), nullptr);
    // Gives up the reference that new created, once the picker is gone and the result has been
    // read.
    target->release();
}

TEST_F(FirstGenerationPickerTest, TheMiniRowsShowChapterLinesFourToACell) {
    cvOneLineCardMiniDataSource* source = cvOneLineCardMiniDataSource::create();
    eng::Array* lines = eng::Array::create();
    // Five lines and the number below make six entries. At four to a cell that is two cells, the
    // second holding entries 4 and 5, so its first row shows 100 + 4.
    for (int i = 0; i < 5; ++i) {
        InstanceLineoObject* line = InstanceLineoObject::create();
        line->setServerId(100 + i);
        lines->addObject(line);
    }
    lines->addObject(eng::Integer::create(7));  // not a chapter line: its row is left as it is
    source->setArrayList(lines);
    eng::TableView* table = eng::TableView::create(source, eng::Size(620, 320));
    scene->addChild(table);
    EXPECT_EQ(table->numberOfCells(), 2u);
    eng::TableViewCell* second = table->cellAtIndex(1);
    ASSERT_NE(second, nullptr);
    auto* row = dynamic_cast<cvCardMiniLineLayer*>(second->getChildByTag(cvOneLineCardMiniDataSource::kRowTag));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->mTextLv->getString(), "104");
    auto* sixth = dynamic_cast<cvCardMiniLineLayer*>(second->getChildByTag(cvOneLineCardMiniDataSource::kRowTag + 1));
    ASSERT_NE(sixth, nullptr);
    EXPECT_EQ(sixth->mTextLv->getString(), "0");
    // Row tags start again at kRowTag in each cell, and a place without an entry gets no row at
    // all.
    EXPECT_EQ(second->getChildByTag(cvOneLineCardMiniDataSource::kRowTag + 2), nullptr);
    // The rows are spread evenly over the cell: the first centre is at 75, the last at 620 - 75 =
    // 545, and the second a third of the way between, about 231.7.
    EXPECT_FLOAT_EQ(sixth->getPositionX(), 75.0f + (620.0f - 150.0f) / 3.0f);
}

}  // namespace
