/*
 * Builds the table's district cells, reusing the ones the table hands back. The row inside a cell
 * is found again by its tag, so a fresh cell and a reused one are filled the same way. A cell
 * whose row layout gave no node stays empty.
 */
#include "screens/account/ServerGridDataSource.h"

#include "engine/TableViewCell.h"
#include "screens/account/ServerLineLayer.h"
#include "ui/UiText.h"
#include "ui/kxCcbControl.h"

eng::Size ServerGridDataSource::cellSizeForTable(eng::TableView*) {
    return eng::Size(kCellWidth, kCellHeight);
}

unsigned int ServerGridDataSource::numberOfCellsInTableView(eng::TableView*) {
    return mPageCount > 0 ? static_cast<unsigned int>(mPageCount) : 0u;
}

eng::TableViewCell* ServerGridDataSource::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell) {
        cell = eng::TableViewCell::create();
        if (eng::Node* row = kxCcbControl::ReadCcbNode(kRowLayout)) {
            row->setPosition(eng::Point(kCellWidth / 2.0f, kCellHeight / 2.0f));
            row->setAnchorPoint(eng::Point(0.5f, 0.5f));
            cell->addChild(row, 0, kRowTag);
        }
    }
    if (ServerLineLayer* row = FindGridFromCell(cell)) {
        // A reused cell still carries another district's text and highlight, so both are set on
        // each call.
        row->SetAreaInfo(getLabelStr(static_cast<int>(idx)));
        row->SetSelectedShow(false);
    }
    return cell;
}

ServerLineLayer* ServerGridDataSource::FindGridFromCell(eng::TableViewCell* cell) {
    return cell ? dynamic_cast<ServerLineLayer*>(cell->getChildByTag(kRowTag)) : nullptr;
}

// With 10 per page, i = 2 gives 21 and 30.
std::string ServerGridDataSource::getLabelStr(int i) const {
    return UiFormatValues(UiText("UI_Server_District"), {i * mCountPerPage + 1, mCountPerPage * (i + 1)});
}
