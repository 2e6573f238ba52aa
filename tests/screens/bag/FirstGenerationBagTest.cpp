// The first-generation bag opened directly from its layout: its goods rows
// and their popups, the weapon tab's equipment rows, the pet cards six a
// row, the picking mode and the refresh after a goods update.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/TableViewCell.h"
#include "engine/testing/ScopedPort.h"
#include "screens/ItemScreensFixture.h"
#include "screens/bag/cvBagDataSource.h"
#include "screens/bag/cvBagLayer.h"
#include "screens/bag/cvBagLineLayer.h"
#include "screens/bag/cvGiftPackLayer.h"
#include "screens/bag/cvGoodInfoLayer.h"
#include "screens/bag/cvShiLingList.h"
#include "screens/cards/cvCardInfoMainLayer.h"
#include "screens/cards/cvLittleCardLayer.h"
#include "state/entity/cvGoodsItem.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxScreenRefreshPort.h"
#include "ui/widget/cvLoadCardResource.h"

namespace {

// Receives the picked stone.
class Picker : public eng::Ref {
public:
    // The id is copied out at once, so nothing here depends on how long the caller's pointer stays
    // valid. A null pointer is recorded as -1 and so still counts as a call.
    void OnPicked(eng::Ref* sender, int* uniqueId) {
        senders.push_back(sender);
        picked.push_back(uniqueId ? *uniqueId : -1);
    }
    // Entry i of senders belongs to entry i of picked.
    std::vector<eng::Ref*> senders;
    std::vector<int> picked;
};

// Every test starts with the same four goods and two pieces of equipment, given before the bag is
// opened. The three limits differ, 50, 30 and 40, so the number after the slash also shows which
// list is being counted.
class FirstGenerationBagTest : public ItemScreensTest {
protected:
    void SetUp() override {
        ItemScreensTest::SetUp();
        player->setGoodsMax(50);
        player->setEquipmentMax(30);
        player->setPetMax(40);
        cvLoadCardResource::LoadGoodsItemResource();  // the gift pack's pictures
        for (int i = 0; i < cvLoadCardResource::kBigCardSheets; ++i) {  // the card detail's sheets
            char plist[96];
            // Each sheet gets its own name from the format and the index, and is written with no
            // frames: the card detail needs the files to be there, not their pictures.
            std::snprintf(plist, sizeof plist, cvLoadCardResource::kBigCardSheetFormat, i);
            writeSheet(plist, {});
        }
        // Bag order: potion, letter (sub-type 4, not usable), fragment, gift (sub-type 6).
        giveGoods({{11, 3001, 5}, {12, 3005, 1}, {13, 3101, 3}, {14, 3006, 2}});
        // In the inner pairs the first number is the kind of attribute and the second its value:
        // {9, 40} shows as physical damage 40 and {1, 500} as health 500. Equipment 62 is the worn
        // one.
        giveEquipment({{61, 4101, 2, 4, 0, {{9, 40}, {1, 500}}}, {62, 4003, 1, 1, 900, {{1, 100}}}});
    }
    cvBagLayer* openBag() {
        // The result is null if the layout's root is of another class. Only the first test checks
        // for that; the others use the pointer directly.
        auto* bag = dynamic_cast<cvBagLayer*>(
            kxUIMgr::CreateUI(cvCcbMgr::mCcbMgr->GetPath("cvBagLayer"), kxUIMgr::LAYOUT_CENTER));
        frame();
        return bag;
    }
    // Here cell 0 is the top row, so the index needs no turning round, and row i is the i-th goods
    // of the bag.
    static cvBagLineLayer* row(cvBagLayer* bag, unsigned int i) {
        return cvBagDataSource::RowOf(bag->GetGoodsTableView()->cellAtIndex(i));
    }
    static std::string text(const eng::Label* label) { return label ? label->getString() : "(none)"; }
    // Tabs are found by their tags: 1001 goods, 1002 weapons, 1003 pets.
    static bool highlighted(cvBagLayer* bag, int tab) {
        return bag->mControlNode->getChildByTag(tab)->getChildByTag(cvBagLayer::kHighlightTag)->isVisible();
    }
    void givePets(int n) {
        for (int i = 0; i < n; ++i) {
            cvPet* pet = cvPet::Create();
            pet->setPetThisId(500 + i);
            // Pet ids count up from 500 while the base ids repeat after six: the seventh pet has
            // id 506 and base id 1001 again. Tests must therefore tell pets apart by their id.
            pet->setPetBaseId(1001 + i % 6);
            pet->LoadPetLocalData();
            player->AddPet(pet);
        }
    }
};

TEST_F(FirstGenerationBagTest, OpeningShowsTheGoodsOneARowFromTheTopWithTheCountAndCapacity) {
    cvBagLayer* bag = openBag();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->GetShowMode(), 0);
    EXPECT_TRUE(highlighted(bag, 1001));
    EXPECT_FALSE(highlighted(bag, 1002));
    // The first number counts stacks and not single goods: four stacks, though the potions alone
    // are five.
    EXPECT_EQ(text(bag->mLabelShowCount), "4/50");
    EXPECT_FALSE(bag->mBtnDelNode->isVisible());
    EXPECT_FALSE(bag->mShiLingListNode->isVisible());
    // The holder is cut to four whole rows of 119.
    EXPECT_FLOAT_EQ(bag->mScrollViewNode->getContentSize().height, 476.0f);
    ASSERT_EQ(bag->GetGoodsTableView()->numberOfCells(), 4u);
    // The first goods must be drawn above the second.
    EXPECT_GT(bag->GetGoodsTableView()->cellAtIndex(0)->getPositionY(),
              bag->GetGoodsTableView()->cellAtIndex(1)->getPositionY());
    cvBagLineLayer* potion = row(bag, 0);
    EXPECT_EQ(text(potion->mGoodName), "Small Potion");
    EXPECT_EQ(text(potion->mGoodBrief), "Restores 200 health to one pet.");
    EXPECT_EQ(text(potion->mCount), "5");
    EXPECT_EQ(potion->GetItemId(), 11);
    EXPECT_TRUE(potion->mGoodsNode->isVisible());
    EXPECT_FALSE(potion->mEquipmentNode->isVisible());
    EXPECT_TRUE(potion->mBtnGetAttouch->isVisible());
    // A goods item that cannot be used has no button and no captions.
    cvBagLineLayer* letter = row(bag, 1);
    EXPECT_FALSE(letter->mBtnGetAttouch->isVisible());
    EXPECT_FALSE(letter->mUseLabel->isVisible());
    EXPECT_FALSE(letter->mStrenghedLabel->isVisible());
}

TEST_F(FirstGenerationBagTest, TheGoodsTabTwiceLoadsOnceAndTheBagsRefreshReloads) {
    cvBagLayer* bag = openBag();
    {
        // Arrives while the goods are shown, the open screens not refreshed.
        eng::testing::ScopedPort<kxScreenRefreshPort> noRefresh(nullptr);
        giveGoods({{15, 3002, 1}});
    }
    tapOn(bag->mControlNode->getChildByTag(1001));
    EXPECT_EQ(bag->GetGoodsTableView()->numberOfCells(), 4u);  // shown already: not loaded again
    // UpdateData() reloads even though the goods tab is already the one shown, which a touch on
    // that tab does not do.
    bag->UpdateData();
    EXPECT_EQ(bag->GetGoodsTableView()->numberOfCells(), 5u);
}

// The weapon tab lists the bag's equipment, worn or not, in equipment rows.
TEST_F(FirstGenerationBagTest, TheWeaponTabListsTheEquipment) {
    cvBagLayer* bag = openBag();
    tapOn(bag->mControlNode->getChildByTag(1002));
    EXPECT_TRUE(highlighted(bag, 1002));
    EXPECT_EQ(text(bag->mLabelShowCount), "2/30");
    // Both pieces are listed, so being worn does not keep equipment 62 out of this tab.
    ASSERT_EQ(bag->GetGoodsTableView()->numberOfCells(), 2u);
    cvBagLineLayer* hood = row(bag, 0);
    ASSERT_NE(hood, nullptr);
    EXPECT_TRUE(hood->mEquipmentNode->isVisible());
    EXPECT_FALSE(hood->mGoodsNode->isVisible());
    EXPECT_EQ(text(hood->mEquName), "Rainbow Hood");
    EXPECT_EQ(text(hood->mEquLv), "14");
    EXPECT_EQ(text(hood->mEquHP), "Health+500");
    // The labels are filled by the kind of attribute and not by its place in the list: damage was
    // given first, yet health stands in the first label. The label named for speed shows the
    // damage here.
    EXPECT_EQ(text(hood->mEquSpeed), "Physical damage+40");
    EXPECT_EQ(hood->GetItemId(), 61);
    EXPECT_EQ(text(row(bag, 1)->mEquName), "Scale Armour");
    // Touching an equipment row opens nothing and marks nothing.
    tapOn(hood->mGoodsSprite);
    EXPECT_EQ(bag->GetSelectedRow(), 0);
    EXPECT_EQ(kxUIMgr::FindUI<cvGoodInfoLayer>(), nullptr);
    EXPECT_FALSE(hood->IsSelected());
}

TEST_F(FirstGenerationBagTest, TouchingAGoodsRowShowsItsPopupAndFlipsItsMark) {
    cvBagLayer* bag = openBag();
    tapOn(row(bag, 0)->mGoodsSprite);
    EXPECT_EQ(bag->GetSelectedRow(), 0);
    cvGoodInfoLayer* info = kxUIMgr::FindUI<cvGoodInfoLayer>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(text(info->mNameLabel), "Small Potion");
    EXPECT_EQ(text(info->mHaveCount), "5");
    EXPECT_TRUE(row(bag, 0)->IsSelected());
    // The mark is kept on the goods item as well as on the row.
    EXPECT_TRUE(player->GetBag()->getGoodsItemById(1, 11)->IsSelected());
    // The popup is taken away before the next touch, so that the touch reaches the row and a popup
    // found later must be a new one.
    info->removeFromParent();
    frame();
    tapOn(row(bag, 0)->mGoodsSprite);
    EXPECT_FALSE(row(bag, 0)->IsSelected());
    // The second touch cleared the mark but opened the popup all the same. It is removed so that
    // the null check after the gift pack can hold.
    kxUIMgr::FindUI<cvGoodInfoLayer>()->removeFromParent();
    frame();

    tapOn(row(bag, 3)->mGoodsSprite);  // a gift pack
    cvGiftPackLayer* gift = kxUIMgr::FindUI<cvGiftPackLayer>();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(text(gift->mNameLabel), "Mixed Gift");
    EXPECT_EQ(kxUIMgr::FindUI<cvGoodInfoLayer>(), nullptr);
}

TEST_F(FirstGenerationBagTest, ThirteenPetsMakeThreeRowsOfSixCardsAndACardOpensItsPet) {
    givePets(13);
    cvBagLayer* bag = openBag();
    tapOn(bag->mControlNode->getChildByTag(1003));
    EXPECT_TRUE(bag->mShiLingListNode->isVisible());
    EXPECT_FALSE(bag->mScrollViewNode->isVisible());
    EXPECT_EQ(text(bag->mLabelShowCount), "13/40");
    eng::TableView* pets = bag->GetPetTableView();
    // 13 pets fill rows of 6, 6 and 1, so three rows are needed.
    ASSERT_EQ(pets->numberOfCells(), 3u);
    std::vector<int> ids;
    for (unsigned int r = 0; r < 3; ++r) {
        for (int k = 0; k < 6; ++k) {
            cvLittleCardLayer* card = cvShiLingList::CardOf(pets->cellAtIndex(r), k);
            ASSERT_NE(card, nullptr);
            // Each row holds six cards whatever the number of pets; the spare ones are hidden. In
            // the bottom row only card 0 is visible, so 18 cards give 13 ids.
            EXPECT_EQ(card->isVisible(), r < 2 || k == 0) << r << "," << k;
            if (card->isVisible()) ids.push_back(card->GetPetThisId());
        }
    }
    ASSERT_EQ(ids.size(), 13u);
    EXPECT_EQ(ids.front(), 500);
    EXPECT_EQ(ids.back(), 512);  // the last pet in the bottom row
    EXPECT_EQ(cvShiLingList::CardOf(pets->cellAtIndex(0), 1)->getPositionX(), 190.0f + 95.0f);

    // A touch inside the second card's span: it opens its pet and is the picked card.
    cvLittleCardLayer* second = cvShiLingList::CardOf(pets->cellAtIndex(0), 1);
    eng::Node* cell = pets->cellAtIndex(0);
    // The second card stands at x = 285, so the touch lands at 345 in the cell's space, 60 to the
    // side of the card's position.
    eng::testing::tap(cell->convertToWorldSpace(eng::Point(second->getPositionX() + 60.0f, 60.0f)));
    EXPECT_EQ(bag->GetPetList()->GetSelectedCell(), second);
    EXPECT_TRUE(second->mSelectedPicture->isVisible());
    EXPECT_NE(kxUIMgr::FindUI<cvCardInfoMainLayer>(), nullptr);
}

TEST_F(FirstGenerationBagTest, PickingListsOnlyTheStonesAndHandsThePickedOneBack) {
    cvBagLayer* bag = openBag();
    Picker picker;
    // A pointer to a member of the derived class does not turn into one of its base by itself, so
    // the cast is needed. The call is sound because the target handed over is a Picker.
    bag->ShowBaoDiShi(&picker, static_cast<cvBagLayer::PickListener>(&Picker::OnPicked));
    for (int tab : {1001, 1002, 1003}) EXPECT_FALSE(bag->mControlNode->getChildByTag(tab)->isVisible());
    // The picking mode shows the bare number of stones, with no capacity behind it.
    EXPECT_EQ(text(bag->mLabelShowCount), "1");
    ASSERT_EQ(bag->GetGoodsTableView()->numberOfCells(), 1u);
    cvBagLineLayer* letter = row(bag, 0);
    EXPECT_EQ(letter->GetItemId(), 12);
    // In the plain goods list the same letter has no button, so the picking mode decides this by
    // itself.
    EXPECT_TRUE(letter->mBtnGetAttouch->isVisible());  // every stone can be picked
    frame();
    tapOn(letter->mBtnGetAttouch);
    EXPECT_EQ(picker.picked, std::vector<int>{12});
    // The bag has closed by now, so its pointer is only compared and not used.
    EXPECT_EQ(picker.senders, std::vector<eng::Ref*>{bag});
    EXPECT_EQ(kxUIMgr::FindUI<cvBagLayer>(), nullptr);  // it closes after the pick
}

TEST_F(FirstGenerationBagTest, AGoodsListAtRestSnapsOntoWholeRows) {
    // The goods are added before opening, so the table is built with all six rows and has
    // something to scroll.
    giveGoods({{15, 3002, 1}, {16, 3003, 1}});  // six rows of 119 under a holder of four
    cvBagLayer* bag = openBag();
    eng::TableView* table = bag->GetGoodsTableView();
    // Six rows are 714 high and the holder 476, so the list can move by 476 - 714 = -238, which is
    // exactly two rows.
    ASSERT_FLOAT_EQ(table->minContainerOffset().y, -238.0f);
    table->setContentOffset(eng::Point(0, -150));  // 31 points past a row: raised onto it, and 2 more
    // -150 is 31 beyond the row line at -119. The list goes back to that line and 2 further, to
    // -117.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -117.0f);
    table->setContentOffset(eng::Point(0, -200));  // 81 points past: left
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -200.0f);
    table->setContentOffset(eng::Point(0, -300));  // beyond the end: held there
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -238.0f);
}

TEST_F(FirstGenerationBagTest, ClosingClearsTheGoodsMarks) {
    cvBagLayer* bag = openBag();
    tapOn(row(bag, 0)->mGoodsSprite);
    // Only the popup is closed. The mark on the goods stays, as the next check confirms, so
    // clearing it is left to the closing of the bag.
    kxUIMgr::FindUI<cvGoodInfoLayer>()->removeFromParent();
    ASSERT_TRUE(player->GetBag()->getGoodsItemById(1, 11)->IsSelected());
    bag->OnBtnClose(nullptr);
    // The marks are cleared only when the screen is really let go, so without this step the check
    // would come too early. They sit on the goods, which outlive the screen, and would otherwise
    // show up the next time it opens.
    eng::testing::stepFrames(1);  // the autorelease pool lets the screen go
    EXPECT_FALSE(player->GetBag()->getGoodsItemById(1, 11)->IsSelected());
}

}  // namespace
