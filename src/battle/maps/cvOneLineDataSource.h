#pragma once
// The early chapter list's table data: four lines a cell of 1100 by 170.
#include "engine/TableView.h"

namespace eng {
class Array;
}

class cvOneLineDataSource : public eng::TableViewDataSource {
public:
    static constexpr float kCellWidth = 1100.0f;
    static constexpr float kCellHeight = 170.0f;
    static constexpr int kLinesPerCell = 4;
    static constexpr int kFirstLineTag = 10;

    cvOneLineDataSource() = default;
    ~cvOneLineDataSource() override;

    virtual eng::Array* getArrayList() const { return mArrayList; }
    // Retains the new list and releases the old.
    virtual void setArrayList(eng::Array* list);

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;

private:
    eng::Array* mArrayList = nullptr;
};
