#pragma once
// The list of a task or activity screen: a vertical table view of equal
// cells over a holder node of the screen's layout, filling from the bottom,
// with the screen as its data source and delegate. The screen says how many
// cells there are and draws each; touching a cell does nothing unless the
// screen says otherwise.
#include "engine/Size.h"
#include "engine/TableView.h"

class cvTaskList : public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    eng::Size tableCellSizeForIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;

    eng::TableView* GetTableView() const { return mTableView; }

protected:
    explicit cvTaskList(const eng::Size& cellSize) : mCellSize(cellSize) {}
    ~cvTaskList() override;

    // Makes the table over the holder (none without a holder).
    void MakeList(eng::Node* holder);
    // The number of cells becomes `count` and the table is drawn again.
    void ReloadList(unsigned int count);
    // A free cell, or a new one holding the row of `rowClass` under `rowTag`;
    // the cell carries its index as its tag.
    eng::TableViewCell* RowCell(eng::TableView* table, unsigned int idx, const char* rowClass, int rowTag);

    eng::Size mCellSize;
    unsigned int mCellCount = 0;
    eng::TableView* mTableView = nullptr;  // held
};
