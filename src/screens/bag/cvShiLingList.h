#pragma once
// The pet list of the first-generation bag: the player's pets as small cards,
// six to a row, from the top; it remembers the card last picked.
#include "engine/Ref.h"
#include "engine/TableView.h"

class cvLittleCardLayer;

class cvShiLingList : public eng::Ref, public eng::TableViewDataSource {
public:
    static constexpr int kCardsPerRow = 6;
    static constexpr float kRowWidth = 900.0f;
    static constexpr float kRowHeight = 132.0f;
    static constexpr int kFirstCardTag = 100;
    static constexpr int kCardGap = 50;

    static cvShiLingList* create();
    // The picked card is shown unselected again.
    ~cvShiLingList() override;

    int GetListCount() const { return kCardsPerRow; }
    // The previous card is unselected, the new one selected (not retained: a
    // card of a row of the list).
    void SetSelectedCell(cvLittleCardLayer* card);
    cvLittleCardLayer* GetSelectedCell() const { return mSelected; }

    eng::Size tableCellSizeForIndex(eng::TableView* table, unsigned int idx) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    // ceil(pets / 6).
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;
    // Card k (0 to 5) of a row, or null.
    static cvLittleCardLayer* CardOf(eng::Node* cell, int k);

protected:
    cvShiLingList() = default;

    cvLittleCardLayer* mSelected = nullptr;
};
