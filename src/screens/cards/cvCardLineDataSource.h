#pragma once
// The data source of the card list: one large card face (read from its
// layout) per pet record, 430 by 550 points a cell.
#include "engine/TableView.h"

namespace eng {
class Array;
}

class cvCardLineDataSource : public eng::TableViewDataSource {
public:
    static constexpr float kCellWidth = 430.0f;
    static constexpr float kCellHeight = 550.0f;
    static constexpr int kCardTag = 10;  // the card face in its cell

    // Starts with an empty array.
    cvCardLineDataSource();
    ~cvCardLineDataSource() override;
    cvCardLineDataSource(const cvCardLineDataSource&) = delete;
    cvCardLineDataSource& operator=(const cvCardLineDataSource&) = delete;

    // The CardIndoObject records, retained.
    eng::Array* getArrayList() const { return mArrayList; }
    void setArrayList(eng::Array* list);

    eng::Size cellSizeForTable(eng::TableView* table) override;
    // A queued cell or a new one with a card face at its centre (tag 10); the
    // face shows the record of the index.
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;

private:
    eng::Array* mArrayList = nullptr;
};
