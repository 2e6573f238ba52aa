/*
 * Keeps one table view of equal-sized cells and answers its questions about size and count from
 * two members. MakeList comes first; ReloadList then sets the count and refreshes the table.
 */
#include "screens/tasks/cvTaskList.h"

#include "screens/tasks/cvTaskScreens.h"

cvTaskList::~cvTaskList() { eng::releaseAndClear(mTableView); }

eng::Size cvTaskList::tableCellSizeForIndex(eng::TableView*, unsigned int) {
    return mCellSize;
}

unsigned int cvTaskList::numberOfCellsInTableView(eng::TableView*) {
    return mCellCount;
}

void cvTaskList::MakeList(eng::Node* holder) {
    eng::assignRetained(mTableView, cvTaskScreens::AddListTo(holder, this, this));
}

void cvTaskList::ReloadList(unsigned int count) {
    // Stored before the reload, during which the table asks numberOfCellsInTableView for it.
    mCellCount = count;
    if (mTableView) mTableView->reloadData();
}

eng::TableViewCell* cvTaskList::RowCell(eng::TableView* table, unsigned int idx, const char* rowClass, int rowTag) {
    eng::TableViewCell* cell = cvTaskScreens::CellWithRow(table, rowClass, mCellSize, rowTag);
    // Set on each call, so that a reused cell does not keep its former index.
    cell->setTag(static_cast<int>(idx));  // the row stays under its own tag
    return cell;
}
