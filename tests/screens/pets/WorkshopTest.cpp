// The pet workshop opened from its layout: its pages, the pet list with its
// order and race tabs, the side panel, the detail tabs and attribute pages,
// the equipment grid, the drag onto a slot, the tutorial steps, and the fusion
// page with its pair, consumables and request.
#include <gtest/gtest.h>

#include <functional>

#include "PetsFixture.h"
#include "engine/Armature.h"
#include "engine/Bone.h"
#include "engine/GuiPageView.h"
#include "engine/GuiWidget.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "engine/testing/TouchInjector.h"
#include "screens/pets/cvCardHeChengLayer.h"
#include "screens/pets/cvDanYaoDataSource.h"
#include "screens/pets/cvGoodsDetailLayer.h"
#include "screens/pets/cvGrabTableView.h"
#include "screens/pets/cvItemSoltLayer.h"
#include "screens/pets/cvShiLingGeEquipMentDataSource.h"
#include "screens/pets/cvChooseShiLingLayer.h"
#include "screens/pets/cvShiLingListLineLayer.h"
#include "screens/pets/cvPetScreens.h"
#include "screens/pets/cvShilingHeChengDataSource.h"
#include "ui/widget/cvMoneyLine2Layer.h"

namespace {

// Base fixture of the workshop tests. Pets and goods are given first and open() is called after
// them, because the page fills its lists from what the player owns at that moment. From then on
// the tests work through screen, with taps for what a player can reach and direct handler calls
// for the rest.
class WorkshopTest : public PetsTest {
protected:
    void SetUp() override {
        PetsTest::SetUp();
        // The requests read back later with nextPetQue need this connection. A failed ASSERT
        // leaves just this function, so the SetUp of a derived fixture still runs its own steps
        // before gtest skips the test body.
        ASSERT_TRUE(connect());
    }
    cvCardHeChengLayer* open() {
        // Each call replaces screen. After a close the old pointer must not be read, so the tests
        // ask kxUIMgr for the page instead until open() has run again.
        screen = openLayout<cvCardHeChengLayer>(cvCardHeChengLayer::kLayoutFile);
        return screen;
    }
    // The row item showing a pet in the list, or null.
    cvShiLingListLineLayer* rowOf(int petId) {
        // Looks through the cells the table holds at the moment, so a pet whose row is scrolled
        // out gives null just as an unknown pet does. A cell carries two items, tagged kRowTag and
        // kRowTag + 1.
        eng::TableView* table = screen->GetPetListTable();
        for (eng::Ref* r : *table->getCellsInUse()) {
            auto* cell = static_cast<eng::TableViewCell*>(r);
            for (int i = 0; i < 2; ++i) {
                auto* item = dynamic_cast<cvShiLingListLineLayer*>(cell->getChildByTag(cvShilingHeChengDataSource::kRowTag + i));
                // A hidden item does not count even if it still holds the wanted pet number, as
                // the spare half of a row might.
                if (item && item->isVisible() && item->GetPetId() == petId) return item;
            }
        }
        return nullptr;
    }
    // Finds one slot of a grid row by tag, where firstTag belongs to the leftmost slot. With four
    // slots a row, row 1 and i 1 is the sixth place. The result is null both for a row without a
    // cell and for a tag that is absent or belongs to another type.
    cvItemSoltLayer* gridSlot(eng::TableView* table, unsigned int row, int i, int firstTag) {
        eng::TableViewCell* cell = table->cellAtIndex(row);
        return cell ? dynamic_cast<cvItemSoltLayer*>(cell->getChildByTag(firstTag + i)) : nullptr;
    }
    static eng::Point centreOf(const eng::Node* node) { return eng::testing::centreOf(node); }
    // A node's position is given in its parent's space, so the parent has to convert it. The
    // result is the spot the node is placed at, which need not be its centre; the drop offsets in
    // the equipment tests are measured from it.
    static eng::Point worldPositionOf(const eng::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    // Null until open() has run.
    cvCardHeChengLayer* screen = nullptr;
};

// Starts without pets, so it also pins what an empty list looks like: a count of 0, no name and no
// way to the detail page.
TEST_F(WorkshopTest, OpensOnTheFusionPageAndChangesPagesByItsButtons) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(screen->GetPageState(), cvCardHeChengLayer::PAGE_FUSION);
    EXPECT_TRUE(screen->mHeChengNode->isVisible());
    EXPECT_FALSE(screen->mShilingListNode->isVisible());
    EXPECT_FALSE(screen->mShilingDetailNode->isVisible());
    EXPECT_TRUE(screen->mStatusBar->isVisible());
    EXPECT_TRUE(screen->mXJMenu->isSelected());
    EXPECT_TRUE(screen->mBDDMenuItem->isSelected());
    EXPECT_FALSE(screen->mBtnXianJi->isEnabled());
    EXPECT_TRUE(screen->mXJOKDisableSprite->isVisible());
    EXPECT_EQ(screen->GetUpFormat(), "+%.1f");
    EXPECT_EQ(screen->GetDownFormat(), "-%.1f");
    EXPECT_EQ(screen->GetCountFormat(), "Pets: %d");
    // An empty pet slot is -1, whereas an empty pill slot on the same page is 0.
    EXPECT_EQ(screen->GetFirstPetId(), -1);
    EXPECT_EQ(screen->GetSecondPetId(), -1);

    tapOn(screen->mShilingListMenu);
    EXPECT_EQ(screen->GetPageState(), cvCardHeChengLayer::PAGE_LIST);
    EXPECT_TRUE(screen->mShilingListNode->isVisible());
    EXPECT_FALSE(screen->mHeChengNode->isVisible());
    EXPECT_FALSE(screen->mStatusBar->isVisible());
    EXPECT_EQ(screen->mShiLingCountLabel->getString(), "Pets: 0");
    EXPECT_FALSE(screen->mDetailMenu->isEnabled());  // no pet: the detail cannot be reached
    EXPECT_FALSE(screen->mListNameLable->isVisible());
    tapOn(screen->mXJMenu);
    EXPECT_EQ(screen->GetPageState(), cvCardHeChengLayer::PAGE_FUSION);
    tapOn(screen->mBtnClose);
    EXPECT_EQ(kxUIMgr::FindUI<cvCardHeChengLayer>(), nullptr);
}

// Checks order and filter on one set of pets. In the full list the two pets with a WZ value come
// first, as 14 then 12 although 12 was given before 14, and the other three keep the order they
// were given in: 11, 13, 15.
TEST_F(WorkshopTest, TheAllPetsListPutsTheLineUpFirstStablyAndTheRaceTabsFilter) {
    givePet(11, 1001, 3);                                   // human
    givePet(12, 1002, 4, {{PET_ATTR_PROPERTY_WZ, 2}});      // god, in the line-up
    givePet(13, 1005, 5);                                   // god
    givePet(14, 1006, 6, {{PET_ATTR_PROPERTY_WZ, 7}});      // human, in the line-up
    givePet(15, 1003, 7);                                   // ghost
    ASSERT_NE(open(), nullptr);
    tapOn(screen->mShilingListMenu);
    cvShilingHeChengDataSource* source = screen->GetPetListSource();
    EXPECT_EQ(source->GetPetIds(), (std::vector<int>{14, 12, 11, 13, 15}));
    EXPECT_EQ(source->GetCurrentPetId(), 11);  // the first of the unsorted array, wherever it lands
    EXPECT_EQ(screen->GetShownPetId(), 11);
    EXPECT_EQ(screen->mShiLingCountLabel->getString(), "Pets: 5");
    EXPECT_EQ(screen->mListNameLable->getString(), "Ember Fox");
    EXPECT_EQ(screen->mListLvLable->getString(), "Lv3");
    // Five pets at two a row make three cells, the last one half filled.
    EXPECT_EQ(screen->GetPetListTable()->numberOfCells(), 3u);
    ASSERT_NE(rowOf(14), nullptr);
    EXPECT_TRUE(rowOf(14)->IsOnFireList());
    EXPECT_FALSE(rowOf(11)->IsOnFireList());
    // Loads the same list a second time. A sort that moved pets of equal rank would give another
    // order here.
    screen->ShowShilingListByType(cvShilingHeChengDataSource::FILTER_ALL);
    EXPECT_EQ(source->GetPetIds(), (std::vector<int>{14, 12, 11, 13, 15}));  // the same on every reload

    using W = cvCardHeChengLayer;
    // A tab to press, the ids it must list and the pet that must be current afterwards. The human
    // tab expects 11 before 14 although 14 is in the line-up, so the line-up goes first in the
    // full list but not under a race tab.
    struct Case {
        std::function<void(W*)> tab;
        std::vector<int> ids;
        int current;
    } cases[] = {
        {[](W* s) { s->OnClickGodMenu(nullptr); }, {12, 13}, 12},
        {[](W* s) { s->OnClickHumanMenu(nullptr); }, {11, 14}, 11},
        {[](W* s) { s->OnClickGhostMenu(nullptr); }, {15}, 15},
        {[](W* s) { s->OnClickDemonMenu(nullptr); }, {}, 15},  // empty: the current pet stays
        {[](W* s) { s->OnClickAllMenu(nullptr); }, {14, 12, 11, 13, 15}, 11},
    };
    // The cases share one screen and depend on their order: the empty demon tab expects 15 because
    // the ghost tab just before it made 15 current.
    for (const Case& c : cases) {
        c.tab(screen);
        EXPECT_EQ(source->GetPetIds(), c.ids);
        EXPECT_EQ(source->GetCurrentPetId(), c.current);
    }
    // The loop ended on the full list with pet 11 shown, so the 0 below proves that the empty tab
    // clears the panel. The source's current pet and the pet shown at the side are thus two
    // separate values.
    screen->OnClickDemonMenu(nullptr);
    EXPECT_FALSE(screen->mDetailMenu->isEnabled());  // nothing highlighted, the side panel cleared
    EXPECT_EQ(screen->GetShownPetId(), 0);
}

// Follows one pet from the list into the detail page and through its tabs. The attribute values
// all differ, so a label wired to the wrong attribute shows up as a wrong number.
TEST_F(WorkshopTest, ATapPicksTheRowItemUnderTheTouchAndTheDetailPageShowsIt) {
    givePet(11, 1001, 3, {{PET_ATTR_PROPERTY_HP, 321}, {PET_ATTR_PROPERTY_BLCZ, 2345}, {PET_ATTR_PROPERTY_MZ, 17},
                          {PET_ATTR_PROPERTY_SB, 9}},
            {2001, 2002});
    givePet(12, 1004, 8);
    ASSERT_NE(open(), nullptr);
    tapOn(screen->mShilingListMenu);
    // Neither pet is in the line-up, so both stand in the first row with 12 as the second item.
    // Both taps therefore hit the same cell, and only the place of the touch tells the two pets
    // apart.
    cvShiLingListLineLayer* right = rowOf(12);
    ASSERT_NE(right, nullptr);
    tapOn(right);
    EXPECT_EQ(screen->GetShownPetId(), 12);
    EXPECT_EQ(screen->GetPetListSource()->GetCurrentPetId(), 12);
    EXPECT_EQ(screen->mListNameLable->getString(), "Stone Golem");
    tapOn(rowOf(11));
    EXPECT_EQ(screen->GetShownPetId(), 11);

    tapOn(screen->mDetailMenu);
    EXPECT_EQ(screen->GetPageState(), cvCardHeChengLayer::PAGE_DETAIL);
    EXPECT_TRUE(screen->mShilingDetailNode->isVisible());
    EXPECT_EQ(screen->mPetNameLabel->getString(), "Ember Fox");
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(screen->mAttrMenuNode->getChildByTag(1100 + k)->isVisible(), k <= 3) << k;
    // The attributes tab is shown with its two pages.
    EXPECT_TRUE(screen->mZAttrMenu->isSelected());
    EXPECT_TRUE(screen->mAttrNode->isVisible());
    // Reads a label by column and tag. The cast is unchecked, so the column must really hold a
    // label under that tag.
    auto text = [&](int column, int tag) {
        return static_cast<eng::Label*>(screen->GetAttrColumn(column)->getChildByTag(tag))->getString();
    };
    EXPECT_EQ(text(0, 100), "321");
    // Growth values are kept in thousandths and shown with one decimal: 2345 becomes 2.3.
    EXPECT_EQ(text(0, 104), "2.3");
    EXPECT_EQ(text(1, 100), "17");
    EXPECT_EQ(text(2, 103), "9");
    // There are two attribute pages, and an arrow is hidden when no page lies in its direction:
    // the left one on page 0, the right one on page 1.
    EXPECT_EQ(screen->GetAttrPageView()->getCurPageIndex(), 0);
    EXPECT_FALSE(screen->mAttrLeftPageMenu->isVisible());
    tapOn(screen->mAttrRihgtMenu);
    EXPECT_EQ(screen->GetAttrPageView()->getCurPageIndex(), 1);
    EXPECT_TRUE(screen->mAttrLeftPageMenu->isVisible());
    EXPECT_FALSE(screen->mAttrRihgtMenu->isVisible());
    // A swipe to the right on the pages turns back to the first.
    const eng::Point middle = centreOf(screen->GetAttrPageView());
    // The finger travels 200 to the right in two moves, as a real swipe would, and the frame
    // afterwards lets the page view settle before the index is read.
    eng::testing::touchBegan(middle);
    eng::testing::touchMoved(middle + eng::Point(100, 0));
    eng::testing::touchMoved(middle + eng::Point(200, 0));
    eng::testing::touchEnded(middle + eng::Point(200, 0));
    frame();
    EXPECT_EQ(screen->GetAttrPageView()->getCurPageIndex(), 0);
    EXPECT_FALSE(screen->mAttrLeftPageMenu->isVisible());

    // Background and skills.
    tapOn(screen->mZBackMenu);
    EXPECT_TRUE(screen->mBeiJingNode->isVisible());
    EXPECT_FALSE(screen->mAttrNode->isVisible());
    EXPECT_EQ(screen->mDescLabel->getString(), "A quick fox whose tail never stops burning.");
    EXPECT_EQ(screen->mDescLabel->getDimensions(), eng::Size(500, 400));
    tapOn(screen->mZSkillMenu);
    EXPECT_TRUE(screen->mSkillNode->isVisible());
    EXPECT_FALSE(screen->mEquipmentNode->isVisible());
    // The name is remembered instead of written out, so the check holds whatever the skill table
    // calls the first skill.
    const std::string first = screen->mSkillName->getString();
    screen->OnClickSkill1(nullptr);  // shows nothing
    EXPECT_EQ(screen->mSkillName->getString(), first);
    EXPECT_EQ(screen->GetSelectedSkillIndex(), 0);
    // The handler numbers run two ahead of the skill index: OnClickSkill3 selects index 1. By that
    // count OnClickSkill6 means index 4, which this pet with its two skills does not have, so the
    // selection stays.
    screen->OnClickSkill3(nullptr);
    EXPECT_EQ(screen->GetSelectedSkillIndex(), 1);
    screen->OnClickSkill6(nullptr);  // past the pet's skills
    EXPECT_EQ(screen->GetSelectedSkillIndex(), 1);
    // Going back from the detail leads to the list, not to the fusion page the screen opened on.
    screen->OnReturnListClick(nullptr);
    EXPECT_EQ(screen->GetPageState(), cvCardHeChengLayer::PAGE_LIST);
}

// Leaves the screen on the detail page of pet 11 with the equipment tab still closed. The grid has
// no cells until that tab is tapped, so each test taps mZEquipmentMenu before it asks for a slot.
class WorkshopEquipmentTest : public WorkshopTest {
protected:
    void SetUp() override {
        WorkshopTest::SetUp();
        givePet(11, 1001, 3);
        giveGoods(301, 6001, 1);       // weapon
        giveGoods(302, 6002, 1);       // clothes
        // Worn goods stay in the grid: these shoes are one of the five items that make it two rows
        // long.
        giveGoods(303, 6003, 1, 11);   // shoes worn by pet 11
        giveGoods(304, 6001, 1);
        giveGoods(305, 6002, 1);
        ASSERT_NE(open(), nullptr);
        tapOn(screen->mShilingListMenu);
        tapOn(screen->mDetailMenu);
    }
    // Places follow the order the goods were given in, so (0, 0) is weapon 301, (0, 1) is clothes
    // 302 and (1, 0) is the fifth item.
    cvItemSoltLayer* slot(unsigned int row, int i) {
        return gridSlot(screen->GetEquipmentGrid(), row, i, cvShiLingGeEquipMentDataSource::kSlotTag);
    }
    // A touch from a grid slot that moves by the steps and ends at the last point.
    void drag(const eng::Point& from, std::initializer_list<eng::Point> to) {
        eng::testing::touchBegan(from);
        eng::Point at = from;
        for (const eng::Point& p : to) {
            at = p;
            eng::testing::touchMoved(at);
        }
        eng::testing::touchEnded(at);
        frame();
    }
};

TEST_F(WorkshopEquipmentTest, TheGridFillsOnTheFirstVisitAndATapShowsTheItemPopup) {
    // Nothing is loaded for a tab nobody has opened yet.
    EXPECT_EQ(screen->GetEquipmentGrid()->numberOfCells(), 0u);
    EXPECT_TRUE(screen->mZShoesSlot->getChildByTag(1) != nullptr);  // the worn shoes on the detail slot
    // The bag holds weapons 301 and 304, but the pet wears neither, so its weapon slot has no
    // child.
    EXPECT_EQ(screen->mZEquipmentSlot->getChildrenCount(), 0u);
    tapOn(screen->mZEquipmentMenu);
    EXPECT_TRUE(screen->GetEquipmentGrid()->isVisible());
    EXPECT_EQ(screen->GetEquipmentGrid()->numberOfCells(), 2u);  // five items, four a row
    ASSERT_NE(slot(0, 1), nullptr);
    EXPECT_EQ(slot(0, 1)->GetItemID(), 302);
    // The fifth item takes the first slot of the second row; the other slots of that row exist but
    // are hidden.
    EXPECT_FALSE(slot(1, 1)->isVisible());
    tapOn(slot(0, 1));
    cvGoodsDetailLayer* popup = screen->GetItemPopup();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->mGoodsNameLabel->getString(), "Goods 6002");
    EXPECT_EQ(popup->mArmPowerLabel->getString(), "35");
    EXPECT_EQ(screen->GetEquipmentSource()->GetCurrentItemId(), 302);
    // The handler is given no touch at all, so where the finger lands can play no part in hiding
    // the popup.
    screen->onTouchBegan(nullptr);
    EXPECT_FALSE(popup->isVisible());
}

// Drags the same clothes three times from the same place and changes only the drop point, so the
// difference between sending and not sending comes from the slot's rectangle alone.
TEST_F(WorkshopEquipmentTest, ADragOntoTheSlotSendsTheEquipRequestOnlyInsideItsRectangle) {
    tapOn(screen->mZEquipmentMenu);
    const eng::Point from = centreOf(slot(0, 1));  // clothes 302
    // The drops are offsets from this point. One 30 across and 30 up is inside, while one exactly
    // 45 across lies on the edge and already counts as outside.
    const eng::Point target = worldPositionOf(screen->mclothesSlot);
    // 15 sideways and 5 down: a drag; the sprite follows and the drop on the slot sends.
    drag(from, {from + eng::Point(15, -5), target + eng::Point(30, 30)});
    // Taking this request off the queue is what lets expectNothingSent below speak for the two
    // later drags alone.
    cl::CltPetQue q = nextPetQue();
    EXPECT_EQ(q.sub_cmd(), cl::PET_TYPE_QUE_EQUIP);
    EXPECT_EQ(q.pet_id(), 11u);
    EXPECT_EQ(q.append1(), 302u);
    EXPECT_EQ(q.append2(), 2u);
    EXPECT_FALSE(screen->GetDragSprite()->isVisible());
    EXPECT_EQ(screen->GetEquipmentGrid()->GetDragNode(), nullptr);
    // On the rectangle's edge, and outside it: nothing is sent and the sprite ends hidden.
    drag(from, {from + eng::Point(15, 0), target + eng::Point(45, 0)});
    drag(from, {from + eng::Point(15, 0), target + eng::Point(200, 0)});
    EXPECT_FALSE(screen->GetDragSprite()->isVisible());
    expectNothingSent();
}

// Covers the two ways a touch on a slot does not become a drag: a path that is more down than
// sideways, and an item that cannot be worn.
TEST_F(WorkshopEquipmentTest, FifteenSidewaysAndTwentyFiveDownScrollsInsteadOfDragging) {
    tapOn(screen->mZEquipmentMenu);
    cvGrabTableView* grid = screen->GetEquipmentGrid();
    const eng::Point from = centreOf(slot(0, 0));
    eng::testing::touchBegan(from);
    // The same 15 sideways starts a drag when it comes with 5 down, but with 25 down the vertical
    // part is the larger and the grid takes the touch as a scroll.
    eng::testing::touchMoved(from + eng::Point(15, -25));
    EXPECT_FALSE(grid->IsDragging());
    EXPECT_FALSE(grid->IsUndecided());
    EXPECT_FALSE(screen->GetDragSprite()->isVisible());
    // The decision holds for the whole touch. Carrying the finger onto the weapon slot and letting
    // go there neither brings up the sprite nor sends anything.
    eng::testing::touchMoved(worldPositionOf(screen->mWeaponSlot));
    eng::testing::touchEnded(worldPositionOf(screen->mWeaponSlot));
    frame();
    EXPECT_FALSE(screen->GetDragSprite()->isVisible());
    expectNothingSent();
    // A sideways move whose item has left the bag starts no drag.
    slot(0, 0)->ShowItem(giveGoods(399, 5004, 1), true);  // a slot showing an item that is no equipment
    eng::testing::touchBegan(centreOf(slot(0, 0)));
    // A move of 15 sideways and none down starts a drag for clothes 302 in the test above, so it
    // is the item and not the path that stops it here.
    eng::testing::touchMoved(centreOf(slot(0, 0)) + eng::Point(15, 0));
    EXPECT_FALSE(grid->IsDragging());
    EXPECT_EQ(grid->GetDragNode(), nullptr);
    eng::testing::touchEnded(centreOf(slot(0, 0)) + eng::Point(15, 0));
    frame();
    expectNothingSent();
}

// Walks the guide by tapping what each step asks for. It starts at step 20, and the list, detail,
// level-up and close buttons take steps 20 to 23. The frame between two taps lets the next step
// come up before it is answered.
TEST_F(WorkshopTest, TheTutorialStepsLeadFromTheListToTheLevelUp) {
    givePet(11, 1001, 10);
    ASSERT_NE(open(), nullptr);
    screen->GuideLoop(20);
    frame();
    tapOn(screen->mShilingListMenu);
    EXPECT_EQ(screen->GetPageState(), cvCardHeChengLayer::PAGE_LIST);
    frame();
    tapOn(screen->mDetailMenu);
    EXPECT_EQ(screen->GetPageState(), cvCardHeChengLayer::PAGE_DETAIL);
    frame();
    tapOn(screen->mUpLv1Menu);
    const cl::CltPetQue q = nextPetQue();
    // The level-up request carries the pet in append1, unlike the equip request, which has it in
    // pet_id.
    EXPECT_EQ(q.append1(), 11u);
    frame();
    tapOn(screen->mBtnClose);  // step 23
    EXPECT_EQ(kxUIMgr::FindUI<cvCardHeChengLayer>(), nullptr);
}

// --- the fusion page

class WorkshopFusionTest : public WorkshopTest {
protected:
    // The growths are chosen for easy sums: pet 21 has 3300 in total, pet 22 has 3000 and pet 23
    // is given none. The pills have to be in the bag before open(), as their grid is read on the
    // page right after it.
    void SetUp() override {
        WorkshopTest::SetUp();
        givePet(21, 1001, 10, {{PET_ATTR_PROPERTY_BLCZ, 1200}, {PET_ATTR_PROPERTY_LQCZ, 1100}, {PET_ATTR_PROPERTY_NXCZ, 1000},
                               {PET_ATTR_PROPERTY_BL, 44}});
        givePet(22, 1004, 10, {{PET_ATTR_PROPERTY_BLCZ, 1000}, {PET_ATTR_PROPERTY_LQCZ, 1000}, {PET_ATTR_PROPERTY_NXCZ, 1000}});
        givePet(23, 1002, 10);  // star 2
        giveGoods(501, 5001, 3);  // sub-type 4
        giveGoods(502, 5002, 2);  // sub-type 5
        giveGoods(503, 5003, 1);  // sub-type 4
        giveGoods(504, 5004, 9);  // another consumable
        ASSERT_NE(open(), nullptr);
    }
    // Fills a fusion slot the way a player does, through the chooser. Target 2 is the second slot
    // and any other number the first. Picking the pet that is already in the slot empties it
    // again. A failed ASSERT here returns to the test without ending it.
    void pick(int target, int petId) {
        if (target == 2) {
            screen->OnBtnDst(nullptr);
        } else {
            screen->OnBtnSrc(nullptr);
        }
        // The chooser hands its pick to the workshop and closes.
        auto* chooser = kxUIMgr::FindUI<cvChooseShiLingLayer>();
        ASSERT_NE(chooser, nullptr);
        chooser->PickPet(petId);
        frame();
    }
};

// Takes one page through a row of pairs, so that each state is reached from the one before it and
// anything left over from an earlier pair would show.
TEST_F(WorkshopFusionTest, ThePairShowsRateAndCostAndTheButtonFollowsTheGoldForEveryPair) {
    pick(1, 21);
    EXPECT_EQ(screen->GetFirstPetId(), 21);
    EXPECT_NE(screen->mBtnSrc->getChildByTag(cvCardHeChengLayer::kPetCardTag), nullptr);
    EXPECT_FALSE(screen->mLabelSelShiling_1->isVisible());
    EXPECT_EQ(screen->GetFirstLabels()[0]->getString(), "44");
    // The first label holds the plain value 44, while label 3 holds a growth, 1200 shown as 1.2.
    EXPECT_EQ(screen->GetFirstLabels()[3]->getString(), "1.2");
    EXPECT_FALSE(screen->mBtnXianJi->isEnabled());
    EXPECT_FALSE(screen->mXJProbobility->isVisible());

    player->setGold(345);  // gold equal to the cost is not enough
    pick(2, 22);
    EXPECT_EQ(screen->mXJProbobility->getString(), "54");  // stars 3 and 3
    // The cost adds the growths of both pets: (3300 + 3000) / 20 is 315, and star 3 x 10 makes it
    // 345.
    EXPECT_EQ(screen->mXJMoney->getString(), "345");
    EXPECT_FALSE(screen->mBtnXianJi->isEnabled());
    EXPECT_TRUE(screen->mXJOKDisableSprite->isVisible());
    player->setGold(346);  // one more is
    // No pick follows this change of gold, so the test itself has the page work out the button
    // again.
    screen->ChangeHechengState();
    EXPECT_TRUE(screen->mBtnXianJi->isEnabled());
    EXPECT_FALSE(screen->mXJOKDisableSprite->isVisible());

    // The button is enabled at this point. A page that could only switch it on would pass the
    // checks above and fail here.
    player->setGold(100);  // a pair the player cannot afford disables the button again
    pick(2, 23);
    EXPECT_EQ(screen->mXJProbobility->getString(), "65");  // row 3, column 2
    EXPECT_EQ(screen->mXJMoney->getString(), "185");  // 3300 / 20 + the second pet's star 2 x 10
    EXPECT_FALSE(screen->mBtnXianJi->isEnabled());
    EXPECT_TRUE(screen->mXJOKDisableSprite->isVisible());

    pick(2, 21);  // the same pet in both slots: rate and cost keep their values
    EXPECT_EQ(screen->GetSecondPetId(), 21);
    EXPECT_EQ(screen->mXJProbobility->getString(), "65");
    pick(2, 21);  // the pet already in the slot empties it
    EXPECT_EQ(screen->GetSecondPetId(), -1);
    EXPECT_FALSE(screen->mBtnXianJi->isEnabled());
    EXPECT_FALSE(screen->mXJMoney->isVisible());
    EXPECT_FALSE(screen->GetSecondLabels()[0]->isVisible());
}

// Covers the button and its handler separately, since the handler has to refuse a bad pair even
// when it is called without the button.
TEST_F(WorkshopFusionTest, AnEqualOrMissingPetDisablesTheButtonAndSendsNothing) {
    player->setGold(100000);
    pick(1, 21);
    pick(2, 22);
    ASSERT_TRUE(screen->mBtnXianJi->isEnabled());

    // The same pet in both slots: the figures stay, the button does not.
    pick(2, 21);
    EXPECT_EQ(screen->GetSecondPetId(), 21);
    EXPECT_EQ(screen->mXJProbobility->getString(), "54");
    EXPECT_FALSE(screen->mBtnXianJi->isEnabled());
    EXPECT_TRUE(screen->mXJOKDisableSprite->isVisible());
    // Calling the handler directly gets past the disabled button, so nothing but the handler's own
    // check can hold the request back.
    screen->OnBtnXianJi(nullptr);
    expectNothingSent();

    // A fusion that went through: the server removed the second pet, the page
    // stayed, and a second press must not send the pair again.
    pick(2, 22);
    ASSERT_TRUE(screen->mBtnXianJi->isEnabled());
    tapOn(screen->mBtnXianJi);
    EXPECT_EQ(nextPetQue().append1(), 22u);
    // Done by hand in place of the server. The page is not told, so its second slot still names
    // pet 22 while the player no longer has it.
    player->RemovePetById(22);
    screen->OnBtnXianJi(nullptr);
    expectNothingSent();
    // The refused press also brings the button up to date; no other call has refreshed it since
    // the pet went.
    EXPECT_FALSE(screen->mBtnXianJi->isEnabled());
    EXPECT_TRUE(screen->mXJOKDisableSprite->isVisible());
}

// One grid serves two lists: list 0 takes the sub-type 4 items and list 1 those of sub-type 5,
// while 504 appears in neither. The test chooses from both, then checks the request, the pet
// refresh state and the removal of a pill.
TEST_F(WorkshopFusionTest, TheConsumablesGridChoosesOnePillOfEachListAndTheRequestCarriesThem) {
    cvDanYaoDataSource* source = screen->GetPillSource();
    EXPECT_EQ(source->GetList(0), (std::vector<int>{501, 503}));
    EXPECT_EQ(source->GetList(1), (std::vector<int>{502}));
    eng::TableView* table = screen->GetPillTable();
    cvItemSoltLayer* second = gridSlot(table, 0, 1, cvDanYaoDataSource::kSlotTag);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetItemID(), 503);
    EXPECT_FALSE(gridSlot(table, 0, 2, cvDanYaoDataSource::kSlotTag)->isVisible());
    tapOn(second);
    EXPECT_EQ(screen->GetBaoDiId(), 503);
    EXPECT_TRUE(screen->mbaodidanIcon->isVisible());
    EXPECT_TRUE(second->mSelectedMarkLayer->isVisible());
    tapOn(screen->mSLDMenuItem);
    EXPECT_EQ(source->GetMode(), 1);
    // The slot is looked up again after the switch instead of being kept in a variable. The first
    // place, which held 501 before, now holds 502.
    tapOn(gridSlot(table, 0, 0, cvDanYaoDataSource::kSlotTag));
    EXPECT_EQ(screen->GetShengLingId(), 502);
    tapOn(screen->mBDDMenuItem);
    EXPECT_EQ(source->GetSelectedId(0), 503);  // each list keeps its choice
    EXPECT_TRUE(gridSlot(table, 0, 1, cvDanYaoDataSource::kSlotTag)->mSelectedMarkLayer->isVisible());

    player->setGold(100000);
    // The pair is picked after the pills, which shows that choosing pets leaves the chosen pills
    // alone.
    pick(1, 21);
    pick(2, 22);
    tapOn(screen->mBtnXianJi);
    const cl::CltPetQue q = nextPetQue();
    EXPECT_EQ(q.sub_cmd(), cl::PET_TYPE_QUE_XJ);
    EXPECT_EQ(q.pet_id(), 21u);
    EXPECT_EQ(q.append1(), 22u);
    // The request has the pills in the opposite order to the lists: append2 comes from list 1 and
    // append3 from list 0.
    EXPECT_EQ(q.append2(), 502u);  // the sub-type-5 item
    EXPECT_EQ(q.append3(), 503u);  // the sub-type-4 item
    EXPECT_EQ(q.append4(), 0u);
    EXPECT_EQ(screen->GetResultPetId(), 21);
    EXPECT_EQ(player->getCurrentPetUpdateSate(), 1);
    // Leaving the fusion page lets the card detail's refresh go again.
    tapOn(screen->mShilingListMenu);
    EXPECT_EQ(player->getCurrentPetUpdateSate(), 0);
    tapOn(screen->mXJMenu);
    // No reply has arrived, so both pets still exist and the pair is still valid. The second press
    // sets the state back to 1, which lets the close button be checked in the same way as the page
    // change. Its request is read just to clear the queue.
    tapOn(screen->mBtnXianJi);
    nextPetQue();
    EXPECT_EQ(player->getCurrentPetUpdateSate(), 1);
    tapOn(screen->mBtnClose);
    EXPECT_EQ(player->getCurrentPetUpdateSate(), 0);

    // Taking the pills out.
    ASSERT_NE(open(), nullptr);
    // Hands the pill over directly by item id, without the grid. The same entry is used below for
    // an id of the wrong sub-type and for one the player does not own.
    screen->ShowSelectdDanYao(501);
    EXPECT_EQ(screen->GetBaoDiId(), 501);
    screen->OnClickBaodiBtn(nullptr);
    EXPECT_EQ(screen->GetBaoDiId(), 0);
    EXPECT_FALSE(screen->mbaodidanIcon->isVisible());
    screen->ShowSelectdDanYao(504);  // another sub-type changes nothing
    screen->ShowSelectdDanYao(777);  // not in the bag
    EXPECT_EQ(screen->GetBaoDiId(), 0);
    EXPECT_EQ(screen->GetShengLingId(), 0);
}

// Plays the result card from start to end: growths raised, lowered and unchanged, a tap that comes
// too early, and the tap that leads on to the detail page.
TEST_F(WorkshopFusionTest, TheResultDisplayShowsTheNewGrowthsAndATapOnThemOpensTheDetail) {
    // The pet is picked while it still has its old growths, because the display compares the new
    // values with those.
    pick(1, 21);
    cvPet* result = cvPetScreens::Pet(21);
    // This is a copy, so the pet keeps its old growths until setPetProperty hands the changed set
    // back.
    cvPet::cvPetProperty_s grown = result->getPetProperty();
    grown.Set(PET_ATTR_PROPERTY_BLCZ, 1500);
    grown.Set(PET_ATTR_PROPERTY_NXCZ, 900);
    result->setPetProperty(grown);
    screen->OnXJResult(true, 21);
    EXPECT_EQ(screen->GetFirstPetId(), -1);
    eng::Armature* armature = screen->GetResultArmature();
    ASSERT_NE(armature, nullptr);
    ASSERT_NE(screen->GetResultOverlay(), nullptr);
    tapIn(screen, eng::Point(640, 360));  // swallowed while the card plays
    EXPECT_EQ(screen->GetResultArmature(), armature);
    eng::testing::stepFrames(60);  // past the card's end
    EXPECT_TRUE(screen->IsCardEnded());
    eng::Node* attributes = armature->getBone("shuxing")->getDisplayRenderNode();
    // The attributes hang on a bone of the armature and are reached through what that bone
    // displays, so they are fetched after the card has played.
    ASSERT_NE(attributes, nullptr);
    std::vector<std::string> texts;
    for (eng::Ref* r : *attributes->getChildren()) {
        // Keeps the labels in child order and passes over children of other types.
        if (auto* l = dynamic_cast<eng::Label*>(r)) texts.push_back(l->getString());
    }
    // After three plain values each growth is followed by its change: 1200 to 1500 gives 1.5 and
    // +0.3, 1000 to 900 gives 0.9 and -0.1, and the untouched 1100 gives 1.1 with dashes.
    EXPECT_EQ(texts, (std::vector<std::string>{"44", "0", "0", "1.5", "+0.3", "0.9", "-0.1", "1.1", "- -"}));
    checkLog = false;  // the tap ends in the tutorial's story dialog 38, which these tables do not hold
    // The point lies in the space of the attributes node, not of the screen, so the tap follows
    // the node wherever the card has put it.
    tapIn(attributes, eng::Point(270, 180));
    EXPECT_EQ(screen->GetResultArmature(), nullptr);
    EXPECT_EQ(screen->GetPageState(), cvCardHeChengLayer::PAGE_DETAIL);
    EXPECT_EQ(screen->GetPetListSource()->GetCurrentPetId(), 21);
    // The detail page has no tab of its own at the top; it counts as part of the list.
    EXPECT_TRUE(screen->mShilingListMenu->isSelected());
}

}  // namespace
