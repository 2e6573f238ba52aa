#pragma once
// The workshop's consumables grid: the bag's consumables (goods category 1)
// of sub-type 4 (mode 0) or 5 (mode 1), three to a row. Each list keeps its
// chosen item; its mark is drawn only while that list is shown.
#include <vector>

#include "engine/Ref.h"
#include "engine/TableView.h"

namespace eng {
class Sprite;
class SpriteFrame;
}
class cvItemSoltLayer;

class cvDanYaoDataSource : public eng::Ref, public eng::TableViewDataSource {
public:
    static constexpr float kCellWidth = 420.0f;
    static constexpr float kCellHeight = 120.0f;
    static constexpr float kSlotSize = 110.0f;
    static constexpr int kSlotTag = 100;  // + i: slot i of a row
    static constexpr int kSlotsPerRow = 3;
    static constexpr int kFirstSubType = 4;
    static constexpr int kSecondSubType = 5;

    static cvDanYaoDataSource* create();
    ~cvDanYaoDataSource() override;

    // Both marks cleared; both lists rebuilt from the bag, in bag order.
    void UpdateData();
    static int GetListCount() { return kSlotsPerRow; }
    // The item id of a list index in the current mode; 0 past the end.
    int GetGoodsIDbyIndex(int index) const;

    void SelectBDD(cvItemSoltLayer* slot);
    void UnSelectBDD();
    void SelectSLD(cvItemSoltLayer* slot);
    void UnSelectSLD();
    void SetSlotDisplayerFrame(eng::SpriteFrame* frame);

    int GetMode() const { return mMode; }
    void SetMode(int mode) { mMode = mode; }
    const std::vector<int>& GetList(int mode) const { return mode == 0 ? mList0 : mList1; }
    int GetSelectedId(int mode) const { return mode == 0 ? mSelectedId0 : mSelectedId1; }
    cvItemSoltLayer* GetSelectedSlot(int mode) const { return mode == 0 ? mSelectedSlot0 : mSelectedSlot1; }

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;

protected:
    cvDanYaoDataSource() = default;

    int mMode = 0;
    std::vector<int> mList0;
    std::vector<int> mList1;
    cvItemSoltLayer* mSelectedSlot0 = nullptr;  // not retained
    cvItemSoltLayer* mSelectedSlot1 = nullptr;
    int mSelectedId0 = -1;
    int mSelectedId1 = -1;
    eng::Sprite* mSlotDisplayer = nullptr;  // retained; holds the empty-slot frame
};
