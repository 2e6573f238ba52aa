#pragma once
// The workshop's equipment grid: the bag's pet equipment (goods category 2),
// four to a row, empty until the equipment tab is first shown.
#include "engine/Ref.h"
#include "engine/TableView.h"

class cvItemSoltLayer;

class cvShiLingGeEquipMentDataSource : public eng::Ref, public eng::TableViewDataSource {
public:
    static constexpr float kCellWidth = 520.0f;
    static constexpr float kCellHeight = 130.0f;
    static constexpr int kSlotTag = 100;  // + i: slot i of a row
    static constexpr int kSlotsPerRow = 4;
    static constexpr int kSlotGap = 10;

    static cvShiLingGeEquipMentDataSource* create();

    bool IsShown() const { return mShown; }
    void SetShown(bool shown) { mShown = shown; }
    int GetCurrentItemId() const { return mCurrentItemId; }
    void SetCurrentItemId(int id) { mCurrentItemId = id; }
    cvItemSoltLayer* GetSelectedSlot() const { return mSelectedSlot; }
    void SetSelectedSlot(cvItemSoltLayer* slot) { mSelectedSlot = slot; }

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;

protected:
    cvShiLingGeEquipMentDataSource() = default;

    bool mShown = false;
    int mCurrentItemId = 0;
    cvItemSoltLayer* mSelectedSlot = nullptr;  // not retained
};
