// The formation screen: the job and row table with its toasts, at most five
// pets, drops, taps and drags on the grid by injected touches, the drag out
// of the pet list, the automatic formation and the answers that rebuild it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/table/CXmlReader.h"
#include "battle/maps/MapsFixture.h"
#include "battle/maps/cvCardGrabTableView.h"
#include "battle/maps/cvCardLayoutData.h"
#include "battle/maps/cvCardLayoutLayer.h"
#include "battle/view/TestPet.h"
#include "battle/view/cvBattleSys.h"
#include "engine/Array.h"
#include "engine/GuiScrollView.h"
#include "engine/MenuItem.h"
#include "engine/TableViewCell.h"
#include "engine/TouchDispatcher.h"
#include "engine/testing/TouchInjector.h"
#include "protos/CltBattle.pb.h"
#include "screens/ConnectedUiTest.h"
#include "screens/cards/cvLittleCardLayer.h"
#include "state/entity/kxTask.h"
#include "ui/GuideManager.h"
#include "ui/TouchEventLayer.h"
#include "ui/UiText.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxLoadingControl.h"

namespace {

// Pet-table jobs of the bundled pets.
constexpr int kFighter = 1001;   // job 1: front row
constexpr int kGuardian = 1002;  // job 2: middle and back rows
constexpr int kStriker = 1003;   // job 3: middle row
constexpr int kHealer = 1004;    // job 4: back row

// Fixture for the tests that run without a connection. Pets go to the player through addPet before
// open is called, so the screen builds its grid and lists from them; the touch tests then work in
// world coordinates taken from cellCentre.
class FormationTest : public MapsTest {
protected:
    // The shared layout data is a singleton and would outlive the test, so it goes before the base
    // fixture tears down, and the next test starts with a fresh one.
    void TearDown() override {
        cvCardLayoutData::DestroyIns();
        MapsTest::TearDown();
    }
    // The position is written straight into the pet with no check of the row rules, so a test may
    // start from a grid that a drop would refuse. Position 0 means off the grid. Power matters
    // only to the automatic formation tests and may be left at 0 elsewhere.
    cvPet* addPet(int thisId, int baseId, int position, int power = 0) {
        cvPet* pet = MakeTestPet(thisId, baseId, position, {2001});
        // The properties are changed on a local copy, so the new power reaches the pet only
        // through setPetProperty below.
        cvPet::cvPetProperty_s a = pet->getPetProperty();
        a.Set(PET_ATTR_PROPERTY_POWER, power);
        pet->setPetProperty(a);
        player->AddPet(pet);
        return pet;
    }
    static cvCardLayoutLayer* open() { return battle_ui::Open<cvCardLayoutLayer>("cvCardLayoutLayer"); }
    // The frame is a sibling of the cell node, found through their common parent. Its middle is
    // converted to world space because both the injected touches and DoEndLogicForScrollViewPets
    // are given world points.
    static eng::Point cellCentre(cvCardLayoutLayer* screen, int position) {
        eng::Node* frame = screen->GetCell(position)->getParent()->getChildByTag(cvCardLayoutLayer::kFrameTag);
        return frame->convertToWorldSpace(
            eng::Point(frame->getContentSize().width / 2, frame->getContentSize().height / 2));
    }
    // Index 0 of the result is position 1, and an empty cell gives 0. A pet at position 4 is
    // therefore the fourth number in the expected lists.
    static std::vector<int> grid(cvCardLayoutLayer* screen) {
        std::vector<int> pets;
        for (int p = 1; p <= 9; ++p) pets.push_back(screen->GetPetAt(p));
        return pets;
    }
    // The finger passes through the midpoint before it reaches the target. The two points must lie
    // ten points or more apart, or the grid takes the touch for a tap and removes the pet instead
    // of moving it.
    static void dragTouch(const eng::Point& from, const eng::Point& to) {
        eng::testing::touchBegan(from);
        eng::testing::touchMoved(eng::Point((from.x + to.x) / 2, (from.y + to.y) / 2));
        eng::testing::touchMoved(to);
        eng::testing::touchEnded(to);
    }
};

TEST_F(FormationTest, EachJobStandsInItsRows) {
    // Rows are jobs 1 to 5 and columns positions 1 to 9, where 1 to 3 are the front row, 4 to 6
    // the middle and 7 to 9 the back. Job 5 has no place at all, which pins down the answer for a
    // job outside the four known ones.
    const bool allowed[5][9] = {
        {true, true, true, false, false, false, false, false, false},
        {false, false, false, true, true, true, true, true, true},
        {false, false, false, true, true, true, false, false, false},
        {false, false, false, false, false, false, true, true, true},
        {false, false, false, false, false, false, false, false, false},
    };
    for (int job = 1; job <= 5; ++job) {
        for (int position = 1; position <= 9; ++position) {
            EXPECT_EQ(cvCardLayoutLayer::IsPetFixPos(job, position), allowed[job - 1][position - 1]) << job << "@" << position;
        }
    }
    const std::pair<int, const char*> refusals[] = {{kFighter, "UI_BUZHEN_WUZHE_WRONG_POS"},
                                                    {kGuardian, "UI_BUZHEN_DAWU_WRONG_POS"},
                                                    {kStriker, "UI_BUZHEN_KONGXIAN_WRONG_POS"},
                                                    {kHealer, "UI_BUZHEN_YIZHE_WRONG_POS"}};
    // Pre-incremented below, so the pets get ids 601 to 604. They are never added to the player,
    // as the check needs only the pet itself.
    int id = 600;
    for (const auto& r : refusals) {
        cvPet* pet = MakeTestPet(++id, r.first, 0, {});
        // Position 4 is wrong for the fighter, who may stand only at 1 to 3. Position 1 is wrong
        // for the other three jobs, so one value serves them.
        const int wrong = r.first == kFighter ? 4 : 1;
        EXPECT_FALSE(cvCardLayoutLayer::CheckIfPosGoodForPet(pet, wrong, true));
        ASSERT_FALSE(battle_ui::Toasts().empty());
        EXPECT_EQ(battle_ui::Toasts().back(), UiText(r.second));
    }
}

// Five pets stand and two wait with position 0. The steps build on each other: refusals first,
// which must leave the grid as it was, then a replacement, then a move once a place has become
// free.
TEST_F(FormationTest, ADropKeepsToTheRowsAndToFivePets) {
    addPet(501, kFighter, 1);
    addPet(502, kFighter, 2);
    addPet(503, kGuardian, 4);
    addPet(504, kStriker, 5);
    addPet(505, kHealer, 7);
    addPet(506, kGuardian, 0);
    addPet(507, kFighter, 0);
    cvCardLayoutLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(grid(screen), (std::vector<int>{501, 502, 0, 503, 504, 0, 505, 0, 0}));
    EXPECT_NE(screen->GetCell(1)->getChildByTag(cvCardLayoutLayer::kStandTag), nullptr) << "the pet stands there";

    // Position 4 is occupied, so the limit of five would not stand in the way of a replacement.
    // Only the row rule can refuse the fighter here.
    screen->DoEndLogicForScrollViewPets(cellCentre(screen, 4), 507);
    ASSERT_FALSE(battle_ui::Toasts().empty());
    EXPECT_EQ(battle_ui::Toasts().back(), UiText("UI_BUZHEN_WUZHE_WRONG_POS"));
    EXPECT_EQ(screen->GetPetAt(4), 503) << "nothing changed";

    // Position 6 suits a guardian and is empty, so the row rule passes and the refusal comes from
    // the count: the grid would hold six.
    screen->DoEndLogicForScrollViewPets(cellCentre(screen, 6), 506);
    ASSERT_FALSE(battle_ui::Toasts().empty());
    EXPECT_EQ(battle_ui::Toasts().back(), UiText("UI_SHANGZHENG_NUMBER_FULL"));
    EXPECT_EQ(screen->GetPetAt(6), 0);

    eng::testing::stepFrames(1);  // a toast of the same text in a later frame shows again
    // The expected text equals that of the toast before it, so looking at the last toast alone
    // could not tell a new one from the old. The count does.
    const size_t toasts = battle_ui::Toasts().size();
    screen->DoEndLogicForScrollViewPets(cellCentre(screen, 6), 504);
    ASSERT_EQ(battle_ui::Toasts().size(), toasts + 1) << "five stand: not even one of them moves to an empty cell";
    ASSERT_FALSE(battle_ui::Toasts().empty());
    EXPECT_EQ(battle_ui::Toasts().back(), UiText("UI_SHANGZHENG_NUMBER_FULL"));
    EXPECT_EQ(grid(screen), (std::vector<int>{501, 502, 0, 503, 504, 0, 505, 0, 0})) << "nothing changed";

    // A replacement keeps the number at five: 503 leaves position 4 as 506 arrives, so the limit
    // does not apply.
    screen->DoEndLogicForScrollViewPets(cellCentre(screen, 4), 506);
    EXPECT_EQ(screen->GetPetAt(4), 506) << "on an occupied cell the new pet replaces the old";

    // Taking the healer off position 7 leaves 501, 502, 506 and 504. The same drop of 504 on
    // position 6 that was refused above now goes through and empties position 5.
    screen->removePetAndSend(7);
    screen->DoEndLogicForScrollViewPets(cellCentre(screen, 6), 504);
    EXPECT_EQ(grid(screen), (std::vector<int>{501, 502, 0, 506, 0, 504, 0, 0, 0})) << "with four, a pet on the grid moves";
}

// The steps share one grid, so the order matters: it starts as 503 at 1, 501 at 2 and 502 at 5,
// and each expectation counts on the moves before it.
TEST_F(FormationTest, TapsAndDragsOnTheGridTakeOffMoveAndSwapByTheRules) {
    addPet(501, kFighter, 2);
    addPet(502, kGuardian, 5);
    addPet(503, kFighter, 1);
    cvCardLayoutLayer* screen = open();
    eng::testing::stepFrames(1);

    // A swap that would put the guardian in the front row is refused.
    dragTouch(cellCentre(screen, 5), cellCentre(screen, 2));
    // The toast is the guardian's, so the refusal speaks for the dragged pet, although the fighter
    // would not fit position 5 either.
    ASSERT_FALSE(battle_ui::Toasts().empty());
    EXPECT_EQ(battle_ui::Toasts().back(), UiText("UI_BUZHEN_DAWU_WRONG_POS"));
    EXPECT_EQ(screen->GetPetAt(5), 502);
    EXPECT_EQ(screen->GetPetAt(2), 501);

    // Two fighters swap; the guardian moves to an empty cell.
    dragTouch(cellCentre(screen, 1), cellCentre(screen, 2));
    // The dragged 503 lands on 2 and the pet that stood there, 501, goes back to the cell the drag
    // came from.
    EXPECT_EQ(screen->GetPetAt(1), 501);
    EXPECT_EQ(screen->GetPetAt(2), 503);
    dragTouch(cellCentre(screen, 5), cellCentre(screen, 9));
    EXPECT_EQ(screen->GetPetAt(9), 502);
    EXPECT_EQ(screen->GetPetAt(5), 0);

    // A touch that moves less than ten points is a tap: it takes the pet off.
    const eng::Point at = cellCentre(screen, 1);
    // Nine points right and nine down make a straight distance of about 12.7, yet this still
    // counts as a tap. The limit of ten therefore applies to x and y separately, not to the length
    // of the move.
    eng::testing::touchBegan(at);
    eng::testing::touchMoved(eng::Point(at.x + 9, at.y - 9));
    eng::testing::touchEnded(eng::Point(at.x + 9, at.y - 9));
    EXPECT_EQ(screen->GetPetAt(1), 0);
    eng::testing::tap(cellCentre(screen, 3));  // an empty cell: nothing
    EXPECT_EQ(grid(screen), (std::vector<int>{0, 503, 0, 0, 0, 0, 0, 0, 502}));
}

TEST_F(FormationTest, APetDraggedOutOfTheListLandsOnTheGrid) {
    addPet(501, kHealer, 0);
    cvCardLayoutLayer* screen = open();
    eng::testing::stepFrames(1);
    cvCardGrabTableView* table = screen->GetTable();
    ASSERT_NE(table, nullptr);
    // One table cell holds two rows of pets, tagged from kRowTag upwards. With a single pet in the
    // list, the first row of the first cell is the one to grab.
    eng::TableViewCell* cell = table->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    eng::Node* row = cell->getChildByTag(cvCardLayoutData::kRowTag);
    ASSERT_TRUE(row->isVisible());
    const eng::Point from = eng::testing::centreOf(row);
    eng::testing::touchBegan(from);
    // A sideways move of 30 points pulls the pet out of the table; from here on the table reports
    // that it is dragging until the touch ends.
    eng::testing::touchMoved(eng::Point(from.x - 30, from.y));
    EXPECT_TRUE(table->IsDragging());
    eng::testing::touchMoved(cellCentre(screen, 8));
    eng::testing::touchEnded(cellCentre(screen, 8));
    EXPECT_FALSE(table->IsDragging());
    // The grid is rebuilt from the pets' positions: the request went out,
    // the answer puts the pet there.
    cvPet* pet = player->GetPetById(501);
    cvPet::cvPetProperty_s a = pet->getPetProperty();
    a.Set(PET_ATTR_PROPERTY_WZ, 8);
    pet->setPetProperty(a);
    // The new position has to be in the pet before this call, because the rebuild reads it from
    // there. Called earlier, it would rebuild the grid from position 0.
    cvCardLayoutData::ShareCardLayoutDataIns()->SetChangePet(true, 501);
    EXPECT_EQ(screen->GetPetAt(8), 501);
}

// Seven pets compete for five places, which go to two fighters, two guardians and one healer. 501
// starts on the grid at 3 and loses its place, so standing already gives a pet no advantage.
TEST_F(FormationTest, TheAutomaticFormationPlacesTheStrongestOfEachJob) {
    addPet(501, kFighter, 3, 10);
    addPet(502, kFighter, 0, 30);
    addPet(503, kFighter, 0, 20);
    addPet(504, kGuardian, 0, 50);
    addPet(505, kGuardian, 0, 40);
    addPet(506, kHealer, 0, 5);
    // The striker has the highest power of the seven, 99, and is still left out: power is compared
    // within a job, not across jobs.
    addPet(507, kStriker, 0, 99);
    cvCardLayoutLayer* screen = open();
    screen->OnBtnAutoFormation(nullptr);
    // The button is locked by its own press and comes back after a delay. The 1.6 seconds stepped
    // below are enough for it to be enabled again.
    EXPECT_FALSE(screen->mBtnAutoFormation->isEnabled());
    // Fighters 502 and 503 (the weakest goes) in reverse: 503 at 2, 502 at 1;
    // guardians 505 at 5, 504 at 4; the one healer at 8.
    EXPECT_EQ(grid(screen), (std::vector<int>{502, 503, 0, 504, 505, 0, 0, 506, 0}));
    eng::testing::stepSeconds(1.6);
    EXPECT_TRUE(screen->mBtnAutoFormation->isEnabled());
}

// AutoFormate is called directly, without the button and its lock. A lone fighter goes to position
// 2, not 1. Of the two healers, 503 with power 7 beats 502 with power 5 for position 8; where the
// other one ends up is not checked here.
TEST_F(FormationTest, TheAutomaticFormationCompletesPositionEightWithTwoHealers) {
    addPet(501, kFighter, 0, 10);
    addPet(502, kHealer, 0, 5);
    addPet(503, kHealer, 0, 7);
    cvCardLayoutLayer* screen = open();
    screen->AutoFormate();
    EXPECT_EQ(screen->GetPetAt(2), 501);
    EXPECT_EQ(screen->GetPetAt(8), 503) << "the strongest healer fills position 8";
}

TEST_F(FormationTest, TheRowFiltersListTheirPets) {
    addPet(501, kFighter, 0);
    addPet(502, kGuardian, 0);
    addPet(503, kStriker, 0);
    // A healer could not be dropped on position 1, but the list order asks only whether a pet is
    // placed. This puts 504 ahead of the striker 503, who has more stars.
    addPet(504, kHealer, 1);
    addPet(505, kHealer, 0);
    cvCardLayoutLayer* screen = open();
    cvCardLayoutData* data = cvCardLayoutData::ShareCardLayoutDataIns();
    // Stars of the bundled pets: fighter 3, guardian 2, striker 4, healer 3.
    // Placed first, then more stars first, the later of equals first.
    EXPECT_EQ(data->GetList(1), (std::vector<int>{504, 503, 505, 501, 502}));
    // Filter 1 is the whole list and 2, 3 and 4 are the front, middle and back rows. Guardians may
    // stand in two rows, so 502 appears under both 3 and 4.
    EXPECT_EQ(data->GetList(2), std::vector<int>{501});
    EXPECT_EQ(data->GetList(3), (std::vector<int>{503, 502}));
    EXPECT_EQ(data->GetList(4), (std::vector<int>{504, 505, 502}));
    screen->OnClickSecondRow(nullptr);
    EXPECT_EQ(screen->GetFilter(), 2);
    // The cell count follows from two pets to a cell: one fighter needs one cell, and the five
    // pets of the full list need three, the last half filled.
    EXPECT_EQ(screen->GetTable()->numberOfCells(), 1u);
    EXPECT_TRUE(screen->mBtnSecondRow->isSelected());
    EXPECT_FALSE(screen->mBtnAllPets->isSelected());
    screen->OnBtnAllPets(nullptr);
    EXPECT_EQ(screen->GetTable()->numberOfCells(), 3u);
}

// The second pet list, of widgets: two a row in the player's order, on an
// inner height of (n - 1) / 2 x 105 + 1, never below the view's.
TEST_F(FormationTest, TheWidgetListShowsThePlayersPetsTwoARowAndByRow) {
    // By id this gives fighters 501, 506 and 508 to 512, guardians 502 and 507, the striker 503
    // and healers 504 and 505. The filtered lists below follow from it.
    const int bases[] = {kFighter, kGuardian, kStriker, kHealer, kHealer, kFighter,
                         kGuardian, kFighter, kFighter, kFighter, kFighter, kFighter};
    for (int i = 0; i < 12; ++i) addPet(501 + i, bases[i], 0);
    cvCardLayoutLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->createPetsScrollView();
    eng::gui::ScrollView* scroll = screen->GetPetsScrollView();
    ASSERT_NE(scroll, nullptr);
    // The scroll view hangs under the root widget and that under the touch group, hence two steps
    // up to reach the layer that is the child of mNodeScrollView.
    auto* layer = dynamic_cast<eng::gui::TouchGroup*>(scroll->getParent()->getParent());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), screen->mNodeScrollView);
    EXPECT_EQ(layer->getRootWidget()->getChildByName("bgScroll"), scroll);
    EXPECT_EQ(scroll->getContentSize(), screen->mNodeScrollView->getContentSize());
    EXPECT_EQ(scroll->getDirection(), eng::gui::SCROLLVIEW_DIR_VERTICAL);
    EXPECT_TRUE(scroll->isBounceEnabled());
    EXPECT_TRUE(scroll->isInertiaScrollEnabled());

    // The children are read anew on each call, since switching the list adds, removes and reuses
    // items. An earlier result would no longer match the container.
    const auto items = [scroll] {
        std::vector<eng::Node*> out;
        for (eng::Ref* r : *scroll->getInnerContainer()->getChildren()) out.push_back(static_cast<eng::Node*>(r));
        return out;
    };
    // The user data of an item is the pet id itself stored in the pointer's bits, not an address,
    // and must not be dereferenced.
    const auto shown = [&items] {
        std::vector<int> ids;
        for (eng::Node* item : items()) ids.push_back(static_cast<int>(reinterpret_cast<intptr_t>(item->getUserData())));
        return ids;
    };
    screen->ShowAllPets();
    ASSERT_EQ(items().size(), 12u);
    EXPECT_EQ(shown(), (std::vector<int>{501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512}));
    // The division is between integers, so 11 / 2 is 5 and not 5.5, which gives 5 x 105 + 1.
    const float inner = 11 / 2 * 105 + 1;  // 526, above the view's 465
    EXPECT_EQ(scroll->getInnerContainerSize().height, inner);
    for (size_t i = 0; i < 12; ++i) {
        eng::Node* item = items()[i];
        const eng::Size size = item->getContentSize();
        EXPECT_NE(item->getChildByTag(cvCardLayoutLayer::kPetsItemRowTag), nullptr) << i;
        // The y axis points up, so rows are counted down from the inner height. Item 5, for
        // example, is in column 1 and row 2: x is one item width and y is the inner height less
        // three item heights.
        EXPECT_EQ(item->getPosition(), eng::Point((i % 2) * size.width, inner - (i / 2 + 1) * size.height)) << i;
    }

    eng::Node* first = items()[0];
    // This numbering is one lower than that of GetList: 1, 2 and 3 are the front, middle and back
    // rows here, while the table's filters for them are 2, 3 and 4.
    screen->ShowCurrentRacePets(3);  // jobs 4 and 2
    EXPECT_EQ(shown(), (std::vector<int>{502, 504, 505, 507}));
    // Items are reused in place: the first widget stays the same node while its pet changes from
    // 501 to 502.
    EXPECT_EQ(items()[0], first) << "surplus items go from the end";
    EXPECT_EQ(scroll->getInnerContainerSize().height, screen->mNodeScrollView->getContentSize().height)
        << "(4 - 1) / 2 x 105 + 1 is below the view's height";
    // The fourth item is in the second row. Its y is measured from the raised inner height, so a
    // short list still hangs from the top of the view.
    EXPECT_EQ(items()[3]->getPosition().y, scroll->getInnerContainerSize().height - 2 * items()[3]->getContentSize().height);
    screen->ShowCurrentRacePets(1);
    EXPECT_EQ(shown(), (std::vector<int>{501, 506, 508, 509, 510, 511, 512}));
    screen->ShowCurrentRacePets(2);
    EXPECT_EQ(shown(), (std::vector<int>{502, 503, 507}));
    // No pet matches 4, so the list must end up empty rather than keep the items of the filter
    // before.
    screen->ShowCurrentRacePets(4);
    EXPECT_TRUE(items().empty());
}

// A touch that begins on a widget row's icon area stops the list and drags
// a small card of the pet; its end drops the pet on the grid as a drop from
// the table does. A touch elsewhere on the row scrolls the list.
TEST_F(FormationTest, ADragFromTheWidgetListCarriesASmallCardToTheGrid) {
    for (int i = 0; i < 8; ++i) addPet(501 + i, kHealer, 0);
    cvCardLayoutLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->createPetsScrollView();
    screen->ShowAllPets();
    eng::testing::stepFrames(1);
    eng::gui::ScrollView* scroll = screen->GetPetsScrollView();
    // The second item is taken, pet 502, so that a drop which wrongly used the first pet of the
    // list would show up in the checks below.
    auto* item = static_cast<eng::Node*>(scroll->getInnerContainer()->getChildren()->objectAtIndex(1));
    const eng::Point from = eng::testing::centreOf(item);
    eng::testing::touchBegan(from);
    EXPECT_EQ(scroll->getDirection(), eng::gui::SCROLLVIEW_DIR_NONE) << "the list stops";
    eng::testing::touchMoved(eng::Point(from.x - 30, from.y));
    auto* card = dynamic_cast<cvLittleCardLayer*>(screen->GetDragIcon());
    ASSERT_NE(card, nullptr) << "the small card follows the finger";
    ASSERT_NE(card->getParent(), nullptr);
    EXPECT_NE(dynamic_cast<TouchEventLayer*>(card->getParent()), nullptr) << "on the full-window touch layer";
    const eng::Point to = cellCentre(screen, 8);
    eng::testing::touchMoved(to);
    // The card's position is relative to the touch layer, so it is converted to world space before
    // it is compared with the finger's.
    const eng::Point at = card->getParent()->convertToWorldSpace(card->getPosition());
    EXPECT_NEAR(at.x, to.x, 0.01f);
    EXPECT_NEAR(at.y, to.y, 0.01f);
    eng::testing::touchEnded(to);
    EXPECT_EQ(card->getParent(), nullptr) << "the card goes at the end";
    EXPECT_EQ(screen->GetDragIcon(), nullptr);
    EXPECT_EQ(screen->GetPetAt(8), 502) << "the row's pet is dropped where the touch ended";
    EXPECT_TRUE(screen->CheckPetOn(502));
    EXPECT_FALSE(screen->CheckPetOn(501));
    // CheckPetOn compares the id with what the nine positions hold, so 0 is found as long as one
    // cell is empty. A caller must rule out 0 itself before reading the answer as a pet that
    // stands.
    EXPECT_TRUE(screen->CheckPetOn(0)) << "an empty position holds 0";
    EXPECT_FALSE(screen->CheckPetOn(-1));
    EXPECT_EQ(scroll->getDirection(), eng::gui::SCROLLVIEW_DIR_VERTICAL);

    kxLoadingControl::RemoveMask();  // as the answer would

    // Outside the row's icon area (the row made smaller than its item): the list scrolls.
    eng::Node* row = item->getChildByTag(cvCardLayoutLayer::kPetsItemRowTag);
    // The shrunken row is moved towards the item's upper right corner, which leaves the point (10,
    // 10) from the lower left inside the item but outside the row.
    row->setContentSize(eng::Size(40, 40));
    row->setPosition(eng::Point(item->getContentSize().width - 20, item->getContentSize().height - 20));
    const eng::Point corner = item->convertToWorldSpace(eng::Point(10, 10));
    const float y = scroll->getInnerContainer()->getPositionY();
    eng::testing::touchBegan(corner);
    EXPECT_EQ(scroll->getDirection(), eng::gui::SCROLLVIEW_DIR_VERTICAL);
    eng::testing::touchMoved(eng::Point(corner.x, corner.y + 30));
    EXPECT_EQ(screen->GetDragIcon(), nullptr);
    // Eight pets need only 7 / 2 x 105 + 1 = 316, so the inner container is raised to the view's
    // height and has no spare length. The movement seen here is the bounce past its edge.
    EXPECT_NE(scroll->getInnerContainer()->getPositionY(), y) << "the list scrolled";
    // The finger is lifted over a cell that suits a healer, so only the missing drag can be the
    // reason why nothing lands there.
    eng::testing::touchEnded(cellCentre(screen, 9));
    EXPECT_EQ(screen->GetPetAt(9), 0) << "no drop";
}

// The grid's touch layer, once off, takes the grid's touches again.
TEST_F(FormationTest, TheDelayedCallSwitchesTheGridTouchesBackOn) {
    addPet(501, kFighter, 1);
    cvCardLayoutLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    TouchEventLayer* layer = nullptr;
    // The layer has no accessor used here, so it is looked for among the screen's direct children;
    // if there were several, the last would be kept.
    for (eng::Ref* child : *screen->getChildren()) {
        if (auto* l = dynamic_cast<TouchEventLayer*>(child)) layer = l;
    }
    ASSERT_NE(layer, nullptr);
    layer->UnregisterTouchEvent(nullptr, nullptr);
    // The same tap would take 501 off if the layer still listened. The pet staying put proves that
    // the layer is off before the call under test switches it on.
    eng::testing::tap(cellCentre(screen, 1));
    EXPECT_EQ(screen->GetPetAt(1), 501) << "the grid takes no touch";
    screen->DelayTimeCallFunc_1();
    // The layer has to come back with a priority number 64 below the screen's own, not merely be
    // registered again.
    EXPECT_EQ(dispatcher()->getPriority(layer), screen->getTouchPriority() - 64);
    eng::testing::tap(cellCentre(screen, 1));
    EXPECT_EQ(screen->GetPetAt(1), 0) << "a tap takes the pet off again";
}

TEST_F(FormationTest, TheTutorialGuidesAFourStarPetOntoItsCellAndThenToClose) {
    addPet(501, kFighter, 1);
    addPet(502, kStriker, 0);  // four stars, job 3: position 5
    kxTask* task = kxTask::Create();
    task->setTaskId(108004);
    task->setTaskState(2);  // a tutorial is running
    player->AddTask(task);
    cvCardLayoutLayer* screen = open();
    GuideManager* guide = GuideManager::GetInst();
    eng::testing::stepSeconds(0.05f);
    eng::testing::stepSeconds(1.0f);  // the overlay takes the touches after its delay
    eng::Node* row = guide->GetGuideTarget();
    ASSERT_NE(row, nullptr) << "the pointer is on the striker's row";
    // The pointer has to find the pet's row by its place in the sorted list: 501 stands on the
    // grid and comes first despite fewer stars, so 502 is second.
    EXPECT_EQ(row->getTag(), cvCardLayoutData::kRowTag + 1) << "the second row of the first cell";

    // The drag through the tutorial's overlay, dropped near the target cell.
    const eng::Point from = eng::testing::centreOf(row);
    eng::testing::touchBegan(from);
    eng::testing::touchMoved(eng::Point(from.x - 30, from.y));
    const eng::Point near = cellCentre(screen, 5);
    eng::testing::touchMoved(near);
    // The touch ends 60 points to the right of the cell's centre, so the guided drop has to accept
    // a near miss.
    eng::testing::touchEnded(eng::Point(near.x + 60, near.y));
    EXPECT_EQ(guide->GetGuideTarget(), screen->mBtnClose) << "the guided drop counted: the pointer on close";
    EXPECT_FALSE(screen->GetTable()->IsDragging());

    // The guide steps are called directly by number. Steps 3 and 21 leave their process tags
    // behind, while step 20 moves the pointer to mBtnYJZB and step 21 brings it back to the close
    // button.
    screen->GuideLoop(3);
    EXPECT_TRUE(cvGuideProcessChecker::GetInst()->HasProcessTag(108003));
    screen->GuideLoop(20);
    EXPECT_EQ(guide->GetGuideTarget(), screen->mBtnYJZB);
    screen->GuideLoop(21);
    EXPECT_TRUE(cvGuideProcessChecker::GetInst()->HasProcessTag(108007));
    EXPECT_EQ(guide->GetGuideTarget(), screen->mBtnClose);
}

TEST_F(FormationTest, AClosedFormationScreenLeavesNothingBehindThatHearsTouches) {
    addPet(501, kFighter, 2);
    eng::testing::stepFrames(1);
    // Taken before the screen opens and compared after it has gone, order included, so both a
    // leftover listener and a lost or reordered one would show.
    const std::vector<eng::TouchDelegate*> before = dispatcher()->delegatesInOrder();
    cvCardLayoutLayer* screen = open();
    eng::testing::stepFrames(1);
    // The point is worked out while the screen exists, because the cell nodes it is read from go
    // away with the screen.
    const eng::Point cell = cellCentre(screen, 2);
    // Pressing a button shortly before closing makes sure that whatever the press started also
    // goes with the screen.
    eng::testing::tapCentreOf(screen->mBtnYJZB);
    eng::testing::stepFrames(1);
    screen->removeFromParent();
    eng::testing::stepFrames(2);  // the screen is gone with the frame's pool
    EXPECT_EQ(dispatcher()->delegatesInOrder(), before);
    // These touches would reach a listener left behind by the closed screen, at the old cell as
    // well as along a drag across the window.
    eng::testing::tap(cell);
    eng::testing::touchBegan(eng::Point(640, 360));
    eng::testing::touchMoved(eng::Point(700, 300));
    eng::testing::touchEnded(eng::Point(700, 300));
    EXPECT_EQ(kxUIMgr::FindUI<cvCardLayoutLayer>(), nullptr);
}

// What the screen sends, read back from a loopback peer: one formation
// request per change, (position, pet), position 0 taking the pet off.
class FormationRequestsTest : public ConnectedUiTest {
protected:
    // This fixture does not build on MapsTest, so it reads the tables and registers a player of
    // its own. Both must be in place before a test makes pets and opens the screen.
    void SetUp() override {
        ConnectedUiTest::SetUp();
        CXmlReader::GetInstance()->Read();
        player = kxPlayer::Create();
        player->setActorId(3);
        kxActorMgr::GetInst()->AddPlayer(player);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to wait
        // for requests without a connection.
        ASSERT_TRUE(connect());
    }
    // The layout data goes first, then the actor manager with the player registered in it, and the
    // connection's fixture last. The player pointer must not be used after this.
    void TearDown() override {
        cvCardLayoutData::DestroyIns();
        kxActorMgr::DeleteInst();
        ConnectedUiTest::TearDown();
    }
    void addPet(int thisId, int baseId, int position, int power = 0) {
        cvPet* pet = MakeTestPet(thisId, baseId, position, {2001});
        cvPet::cvPetProperty_s a = pet->getPetProperty();
        a.Set(PET_ATTR_PROPERTY_POWER, power);
        pet->setPetProperty(a);
        player->AddPet(pet);
    }
    // The formation requests up to a marker request: nothing else was sent.
    std::vector<std::pair<int, int>> sent() {
        // The marker goes out behind whatever the screen has sent, so reading up to it yields the
        // requests since the previous call. Each call also uses them up, which lets a test check
        // its steps one at a time.
        cvBattleSys::OnRequestBattlePP();
        std::vector<std::pair<int, int>> requests;
        // The bound ends the loop if the marker does not turn up. At most 19 formation requests
        // fit in front of it.
        for (int i = 0; i < 20; ++i) {
            cl::CltBattleQue que;
            // The function returns a value, so the ASSERT macros cannot be used here; a body that
            // does not parse is reported and the loop goes on.
            EXPECT_TRUE(que.ParseFromString(nextBody(1061)));
            if (que.sub_cmd() == cl::BATTLE_TYPE_PP) break;
            EXPECT_EQ(que.sub_cmd(), cl::BATTLE_TYPE_BZ);
            requests.emplace_back(static_cast<int>(que.append1()), static_cast<int>(que.append2()));
        }
        kxLoadingControl::RemoveMask();  // as the answers would
        return requests;
    }
    static eng::Point centreOf(const eng::Node* node) { return eng::testing::centreOf(node); }
    static eng::Point cellCentre(cvCardLayoutLayer* screen, int position) {
        return centreOf(screen->GetCell(position)->getParent()->getChildByTag(cvCardLayoutLayer::kFrameTag));
    }
    static void dragTouch(const eng::Point& from, const eng::Point& to) {
        eng::testing::touchBegan(from);
        eng::testing::touchMoved(eng::Point((from.x + to.x) / 2, (from.y + to.y) / 2));
        eng::testing::touchMoved(to);
        eng::testing::touchEnded(to);
    }
    using Requests = std::vector<std::pair<int, int>>;
    kxPlayer* player = nullptr;
};

TEST_F(FormationRequestsTest, ASwapADragToTheListAndATapSendOneRequestEach) {
    addPet(501, kFighter, 2);
    addPet(502, kGuardian, 5);
    addPet(503, kFighter, 1);
    cvCardLayoutLayer* screen = battle_ui::Open<cvCardLayoutLayer>("cvCardLayoutLayer");
    ASSERT_NE(screen, nullptr);
    eng::testing::stepFrames(1);
    EXPECT_EQ(sent(), Requests{}) << "opening sends nothing";

    dragTouch(cellCentre(screen, 1), cellCentre(screen, 2));
    // Only 503 at position 2 is sent. That 501 moved to position 1 in exchange is not sent
    // separately, though the screen shows it.
    EXPECT_EQ(sent(), (Requests{{2, 503}})) << "a swap is one request, of the dragged pet";

    dragTouch(cellCentre(screen, 5), cellCentre(screen, 2));  // refused: nothing sent
    EXPECT_EQ(sent(), Requests{});

    // The list's area counts as a drop target for a grid pet and means taking it off, hence
    // position 0 in the request.
    dragTouch(cellCentre(screen, 5), centreOf(screen->mNodeScrollView));
    EXPECT_EQ(screen->GetPetAt(5), 0) << "dragged back to the list";
    EXPECT_EQ(sent(), (Requests{{0, 502}}));

    eng::testing::tap(cellCentre(screen, 1));
    EXPECT_EQ(screen->GetPetAt(1), 0);
    // The earlier swap put 501 at position 1, so it is the pet this tap takes off.
    EXPECT_EQ(sent(), (Requests{{0, 501}}));
}

// Every pet sent with its grid position, 0 for those off the grid; and a pet
// put at the touched position, or taken off it, sent at once.
TEST_F(FormationRequestsTest, TheWholeGridIsSentAndTheTouchedPositionTakesAPet) {
    addPet(501, kFighter, 2);
    addPet(502, kGuardian, 5);
    addPet(503, kGuardian, 0);
    cvCardLayoutLayer* screen = battle_ui::Open<cvCardLayoutLayer>("cvCardLayoutLayer");
    ASSERT_NE(screen, nullptr);
    eng::testing::stepFrames(1);
    screen->SendFormateToSever();
    EXPECT_EQ(sent(), (Requests{{2, 501}, {5, 502}, {0, 503}}));

    // Without a touched position there is no cell to put the pet in, so the call must do nothing.
    screen->selRoleCallBack(503);  // no position touched yet
    EXPECT_EQ(sent(), Requests{});
    eng::testing::tap(cellCentre(screen, 4));  // an empty cell: nothing sent, the position touched
    screen->selRoleCallBack(503);
    EXPECT_EQ(screen->GetPetAt(4), 503);
    EXPECT_NE(screen->GetCell(4)->getChildByTag(cvCardLayoutLayer::kStandTag), nullptr) << "redrawn";
    EXPECT_EQ(sent(), (Requests{{4, 503}}));
    // An id of 0 clears the touched position, which is still 4 from the tap above. The request
    // names the pet that stood there, 503, with position 0.
    screen->selRoleCallBack(0);
    EXPECT_EQ(screen->GetPetAt(4), 0);
    EXPECT_EQ(sent(), (Requests{{0, 503}}));
}

TEST_F(FormationRequestsTest, TheAutomaticFormationTakesEveryPetOffThenSendsTheGridInOrder) {
    addPet(501, kFighter, 3, 10);
    addPet(502, kFighter, 0, 30);
    addPet(503, kGuardian, 0, 5);
    cvCardLayoutLayer* screen = battle_ui::Open<cvCardLayoutLayer>("cvCardLayoutLayer");
    ASSERT_NE(screen, nullptr);
    // Of just two fighters the stronger stands at 2: 502 with power 30 there and 501 with power 10
    // at 1. Where a third fighter was dropped, in the FormationTest case, the stronger of the
    // remaining two stood at 1.
    screen->OnBtnAutoFormation(nullptr);
    // 501 off; fighters 502 at 2 and 501 at 1, the guardian at 5; then the
    // grid in order 1..9.
    EXPECT_EQ(sent(), (Requests{{0, 501}, {1, 501}, {2, 502}, {5, 503}}));
}

}  // namespace
