#pragma once
// The achievement categories' data source: the first achievement of each
// category 1 to 7 that has one, taken once when it is made. A cell shows the
// element (count - 1 - i) so that, with the table filling from the bottom, the
// categories read from the top in ascending order; its tag is the category.
#include "engine/Ref.h"
#include "engine/TableView.h"

namespace eng {
class Array;
}
class cvChengjiuNameItemLayer;

class cvChengjiuNameDataSource : public eng::Ref, public eng::TableViewDataSource {
public:
    static constexpr float kCellWidth = 275.0f;
    static constexpr float kCellHeight = 90.0f;
    static constexpr int kRowTag = 1;

    static cvChengjiuNameDataSource* create();
    ~cvChengjiuNameDataSource() override;
    cvChengjiuNameDataSource(const cvChengjiuNameDataSource&) = delete;
    cvChengjiuNameDataSource& operator=(const cvChengjiuNameDataSource&) = delete;

    eng::Array* getArray() const { return mArray; }

    eng::Size tableCellSizeForIndex(eng::TableView* table, unsigned int idx) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;

    // Every cell in use unmarked, then the touched cell's row marked.
    void UpdateSelectSpr(eng::TableView* table, eng::TableViewCell* cell);
    // The category row of a cell, or null.
    static cvChengjiuNameItemLayer* FindGridFromCell(eng::TableViewCell* cell);

private:
    cvChengjiuNameDataSource();

    eng::Array* mArray = nullptr;  // kxTask, retained
};
