#pragma once
// The goods list of the first-generation bag, one row per item, from the top:
// mode 0 the bag's goods, mode 1 its equipment, modes 4 and 5 the picking
// list of stones; each row a cvBagLineLayer whose button calls the listener.
#include "engine/Ref.h"
#include "engine/TableView.h"
#include "screens/bag/cvBagLineLayer.h"

namespace eng {
class Array;
}  // namespace eng

class cvBagDataSource : public eng::Ref, public eng::TableViewDataSource {
public:
    enum { MODE_GOODS = 0, MODE_WEAPON = 1, MODE_SECOND_GOODS = 2, MODE_BAODISHI = 4, MODE_SHENGLINGSHI = 5 };
    static constexpr int kRowTag = 100;
    static constexpr float kRowOffsetX = 35.0f;

    static cvBagDataSource* create();
    ~cvBagDataSource() override;

    void SetItemSize(const eng::Size& size) { mRowSize = size; }
    const eng::Size& GetItemSize() const { return mRowSize; }
    void ChangeData(int mode) { mMode = mode; }
    int GetMode() const { return mMode; }
    // The picking list (retained; emptied and refilled by the screen).
    eng::Array* GetStoneArray() const { return mStoneArray; }
    // Every row's button calls this (the target is not retained).
    void SetItemClickListener(eng::Ref* target, cvBagLineLayer::ItemClickListener callback);

    eng::Size tableCellSizeForIndex(eng::TableView* table, unsigned int idx) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;
    static cvBagLineLayer* RowOf(eng::Node* cell);

protected:
    cvBagDataSource();

    void FillRow(cvBagLineLayer* row, unsigned int idx);

    int mMode = MODE_GOODS;
    eng::Array* mStoneArray = nullptr;
    eng::Size mRowSize{869.0f, 119.0f};
    eng::Ref* mListenerTarget = nullptr;
    cvBagLineLayer::ItemClickListener mListener = nullptr;
};
