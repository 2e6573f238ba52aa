/*
 * Feeds a table view with the player's pets, six cards to a row. The pet array is fetched anew for
 * the row count and for each row, so the list holds no copy, and the table has to be reloaded
 * after the pets change. Rows are reused: cards are built once per cell and then refilled or
 * hidden. The only state kept is the selected card.
 */
#include "screens/bag/cvShiLingList.h"

#include "engine/Array.h"
#include "engine/TableViewCell.h"
#include "screens/bag/cvItemScreens.h"
#include "screens/cards/cvLittleCardLayer.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxUILayer.h"

namespace {

eng::Array* PlayerPets() {
    kxPlayer* player = cvItemScreens::Player();
    return player ? player->getPetsArray() : nullptr;
}

}  // namespace

cvShiLingList* cvShiLingList::create() {
    auto* list = new cvShiLingList;
    // The list is handed out without an owner, so a caller that keeps it has to retain it.
    list->autorelease();
    return list;
}

cvShiLingList::~cvShiLingList() {
    // The card is not retained, so it must still exist here; clear the selection with a null card
    // if the rows go first.
    if (mSelected) mSelected->UnSelected();
    mSelected = nullptr;
}

void cvShiLingList::SetSelectedCell(cvLittleCardLayer* card) {
    // Unselecting first means that picking the same card again leaves it selected, and a null card
    // just clears the selection.
    if (mSelected) mSelected->UnSelected();
    mSelected = card;
    if (mSelected) mSelected->Selected();
}

eng::Size cvShiLingList::tableCellSizeForIndex(eng::TableView*, unsigned int) {
    return eng::Size(kRowWidth, kRowHeight);
}

unsigned int cvShiLingList::numberOfCellsInTableView(eng::TableView*) {
    eng::Array* pets = PlayerPets();
    const unsigned int count = pets ? pets->count() : 0;
    // Integer division rounded up: 12 pets give 17 / 6 = 2 rows, 13 give 18 / 6 = 3, and none give
    // 5 / 6 = 0.
    return (count + kCardsPerRow - 1) / kCardsPerRow;
}

cvLittleCardLayer* cvShiLingList::CardOf(eng::Node* cell, int k) {
    return cell ? dynamic_cast<cvLittleCardLayer*>(cell->getChildByTag(kFirstCardTag + k)) : nullptr;
}

eng::TableViewCell* cvShiLingList::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell) {
        cell = eng::TableViewCell::create();
        cell->setContentSize(eng::Size(kRowWidth, kRowHeight));
        const char* path = cvCcbMgr::PathOf("cvLittleCardLayer");
        for (int k = 0; k < kCardsPerRow; ++k) {
            eng::Node* card = kxCcbControl::ReadCcbNode(path);
            if (!card) continue;
            card->setAnchorPoint(eng::Point(0.5f, 0.5f));
            // Each card gets its width plus the gap as its column: a 100 wide card gives 150, with
            // centres at 75, 225 and so on to 825, filling the 900 wide row.
            const int w = static_cast<int>(card->getContentSize().width) + kCardGap;
            card->setPosition(static_cast<float>(w * k + w / 2), kRowHeight / 2.0f);
            cell->addChild(card, 0, kFirstCardTag + k);
        }
        kxUILayer::ReSortModalLayer();
    }
    eng::Array* pets = PlayerPets();
    const unsigned int count = pets ? pets->count() : 0;
    for (int k = 0; k < kCardsPerRow; ++k) {
        cvLittleCardLayer* card = CardOf(cell, k);
        if (!card) continue;
        // Row 2 starts at pet 12, so with 13 pets its first card is shown and the other five are
        // hidden. Hiding matters because a reused cell may still show pets of another row.
        const unsigned int i = idx * kCardsPerRow + static_cast<unsigned int>(k);
        cvPet* pet = i < count ? dynamic_cast<cvPet*>(pets->objectAtIndex(i)) : nullptr;
        card->setVisible(pet != nullptr);
        if (pet) card->ShowPet(pet);
    }
    return cell;
}
