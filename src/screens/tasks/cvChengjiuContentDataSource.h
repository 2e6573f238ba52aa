#pragma once
// The achievements' data source: the achievements of the selected category.
// A cell shows the element (count - 1 - i) so that, with the table filling
// from the bottom, the achievements read from the top in list order.
#include "engine/Ref.h"
#include "engine/TableView.h"

namespace eng {
class Array;
}
class cvChengjiuContentItemLayer;

class cvChengjiuContentDataSource : public eng::Ref, public eng::TableViewDataSource {
public:
    static constexpr float kCellWidth = 780.0f;
    static constexpr float kCellHeight = 150.0f;
    static constexpr int kRowTag = 8;

    // Starts with an empty array.
    static cvChengjiuContentDataSource* create();
    ~cvChengjiuContentDataSource() override;
    cvChengjiuContentDataSource(const cvChengjiuContentDataSource&) = delete;
    cvChengjiuContentDataSource& operator=(const cvChengjiuContentDataSource&) = delete;

    eng::Array* getArray() const { return mArray; }
    // Its array takes the elements of the given one, in order; null leaves it empty.
    void ShowContentArr(eng::Array* tasks);

    eng::Size tableCellSizeForIndex(eng::TableView* table, unsigned int idx) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;

    // The achievement row of a cell, or null.
    static cvChengjiuContentItemLayer* FindGridFromCell1(eng::TableViewCell* cell);

private:
    cvChengjiuContentDataSource();

    eng::Array* mArray = nullptr;  // kxTask, retained
};
