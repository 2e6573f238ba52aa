#pragma once
// The mission list's data source: the rows of one tab (retained), whether
// they are the main missions, and the row size (869 x 119 until the row
// layout's size is given). Cell i shows row i; main rows show their claim
// button normal, daily rows submitted.
#include "engine/Ref.h"
#include "engine/TableView.h"

namespace eng {
class Array;
}
class cvMissionLineLayer;

class cvMissionDataSource : public eng::Ref, public eng::TableViewDataSource {
public:
    static constexpr int kRowTag = 100;
    static constexpr float kRowOffsetX = 35.0f;

    static cvMissionDataSource* create(eng::Array* rows, bool mainList);
    ~cvMissionDataSource() override;
    cvMissionDataSource(const cvMissionDataSource&) = delete;
    cvMissionDataSource& operator=(const cvMissionDataSource&) = delete;

    // Swaps in the rows of another tab.
    void ChangeData(eng::Array* rows, bool mainList);
    void SetItemSize(const eng::Size& size) { mItemSize = size; }
    const eng::Size& getItemSize() const { return mItemSize; }
    bool isMainList() const { return mMainList; }
    eng::Array* getRows() const { return mRows; }

    eng::Size tableCellSizeForIndex(eng::TableView* table, unsigned int idx) override;
    // A queued cell or a new one holding a mission row; the row reports its
    // button to the table's delegate and shows row idx.
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;

    // The mission row of a cell, or null.
    static cvMissionLineLayer* RowOf(eng::TableViewCell* cell);

private:
    cvMissionDataSource() = default;

    eng::Array* mRows = nullptr;  // cvMissionDataStr
    bool mMainList = true;
    eng::Size mItemSize{869.0f, 119.0f};
};
