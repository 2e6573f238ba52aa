// The card list: one card face per pet in the player's order, 430 by 550
// cells in a sideways table, and the detail screen of a touched card.
#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "engine/Label.h"
#include "engine/TableView.h"
#include "screens/cards/CardIndoObject.h"
#include "screens/cards/cvCardChoiseLayer.h"
#include "screens/cards/cvCardInfoMainLayer.h"
#include "screens/cards/cvCardLineDataSource.h"
#include "screens/cards/cvCardLineLayer.h"

namespace {

// Fills the player with pets before opening the list, because the list takes its records at that
// moment and does not follow the player afterwards. The tests reach a card through its table cell
// and the tag the data source gives it, then compare level texts, positions and offsets. Touches
// go through the scroll node, in its own coordinates.
class CardListTest : public CardsTest {
protected:
    cvCardChoiseLayer* open() { return openLayout<cvCardChoiseLayer>(layoutOf("cvCardChoiseLayer")); }
    static cvCardLineLayer* faceOf(eng::TableView* table, unsigned int index) {
        eng::TableViewCell* cell = table->cellAtIndex(index);
        // Null when the table has no cell at that index or the tagged child is not a card face, so
        // callers check before they read.
        return cell ? dynamic_cast<cvCardLineLayer*>(cell->getChildByTag(cvCardLineDataSource::kCardTag)) : nullptr;
    }
};

TEST_F(CardListTest, OneCardPerPetInThePlayersOrder) {
    givePet(31, 1004, 4);
    givePet(12, 1002, 2);
    givePet(20, 1001, 9);
    cvCardChoiseLayer* list = open();
    ASSERT_NE(list, nullptr);
    eng::TableView* table = list->GetTableView();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getParent(), list->mNodeToScrollview);
    EXPECT_EQ(table->getDirection(), eng::ScrollViewDirection::Horizontal);
    EXPECT_EQ(table->getDelegate(), list);
    EXPECT_EQ(table->numberOfCells(), 3u);
    EXPECT_EQ(list->GetDataSource()->cellSizeForTable(table), eng::Size(430, 550));
    // The levels follow the order in which the pets were given. Sorting by id would give 2, 9, 4,
    // and sorting by level 2, 4, 9.
    const char* levels[] = {"4", "2", "9"};
    for (unsigned int i = 0; i < 3; ++i) {
        cvCardLineLayer* face = faceOf(table, i);
        ASSERT_NE(face, nullptr) << i;
        // Half of the 430 by 550 cell, so the face sits in the middle.
        EXPECT_EQ(face->getPosition(), eng::Point(215, 275));
        EXPECT_EQ(face->mTextLv->getString(), levels[i]) << i;
        EXPECT_EQ(table->offsetFromIndex(i), eng::Point(430.0f * i, 0)) << i;
    }
    // The sort button leaves the first card where it was.
    list->OnBtnSort(nullptr);
    EXPECT_EQ(faceOf(table, 0)->mTextLv->getString(), "4");
}

TEST_F(CardListTest, TouchingTheThirdCardOpensTheThirdPetAsItWasWhenTheListOpened) {
    givePet(31, 1004, 4);
    givePet(12, 1002, 2);
    cvPet* third = givePet(20, 1001, 9);
    cvCardChoiseLayer* list = open();
    ASSERT_NE(list, nullptr);
    givePet(40, 1003, 1);  // later pets do not join the list
    EXPECT_EQ(list->GetTableView()->numberOfCells(), 3u);
    setLevel(third, 11);
    // The third cell spans x from 860 to 1290, so 960 falls inside it as long as the table has not
    // been scrolled.
    tapIn(list->mNodeToScrollview, eng::Point(430 * 2 + 100, 275));
    cvCardInfoMainLayer* detail = kxUIMgr::FindUI<cvCardInfoMainLayer>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->GetPetThisId(), 20);
    // The pet itself is at level 11 by now; the detail is filled from the record made when the
    // list opened.
    EXPECT_EQ(detail->mCarNode->mTextLv->getString(), "9");  // the record's level
}

TEST_F(CardListTest, APlayerWithoutPetsGetsAnEmptyListAndTheCloseButtonCloses) {
    cvCardChoiseLayer* list = open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetTableView()->numberOfCells(), 0u);
    tapOn(list->mBtnClose);
    EXPECT_EQ(kxUIMgr::FindUI<cvCardChoiseLayer>(), nullptr);
}

TEST_F(CardListTest, TheDataSourceKeepsOneArrayAtATime) {
    cvCardLineDataSource source;
    EXPECT_EQ(source.getArrayList()->count(), 0u);
    eng::Array* records = eng::Array::create();
    records->addObject(CardIndoObject::create());
    source.setArrayList(records);
    // Setting the same array twice must not add a reference: a setter that retained the new array
    // without releasing the old one would leave the count at 3.
    source.setArrayList(records);
    EXPECT_EQ(source.getArrayList(), records);
    EXPECT_EQ(source.numberOfCellsInTableView(nullptr), 1u);
    EXPECT_EQ(records->retainCount(), 2u);  // the pool's and the source's
}

}  // namespace
