/*
 * Feeds the mission table from one array that can be swapped while the table lives. A cell gets
 * its row view once and is refilled each time the table hands it back. ChangeData touches no cell,
 * so the caller has to reload the table afterwards.
 */
#include "screens/missions/cvMissionDataSource.h"

#include "engine/Array.h"
#include "screens/missions/cvMissionDataStr.h"
#include "screens/missions/cvMissionLineLayer.h"
#include "screens/missions/cvMissionListLayer.h"
#include "ui/kxCcbControl.h"
#include "ui/kxUILayer.h"

cvMissionDataSource* cvMissionDataSource::create(eng::Array* rows, bool mainList) {
    cvMissionDataSource* source = new cvMissionDataSource;
    source->autorelease();
    source->ChangeData(rows, mainList);
    return source;
}

cvMissionDataSource::~cvMissionDataSource() { eng::releaseAndClear(mRows); }

void cvMissionDataSource::ChangeData(eng::Array* rows, bool mainList) {
    eng::assignRetained(mRows, rows);
    mMainList = mainList;
}

eng::Size cvMissionDataSource::tableCellSizeForIndex(eng::TableView*, unsigned int) { return mItemSize; }

eng::TableViewCell* cvMissionDataSource::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    // Only a new cell reads the layout. If that fails the cell stays empty, RowOf finds nothing
    // and the blank cell is returned.
    if (!cell) {
        cell = eng::TableViewCell::create();
        if (eng::Node* row = kxCcbControl::ReadCcbNode(cvMissionListLayer::kRowLayout)) {
            cell->setContentSize(mItemSize);
            row->setAnchorPoint(eng::Point(0.5f, 0.5f));
            // With the default size the row's centre lies at x 434.5 + 35 = 469.5 and y 59.5.
            row->setPosition(mItemSize.width * 0.5f + kRowOffsetX, mItemSize.height * 0.5f);
            cell->addChild(row, 0, kRowTag);
        }
        kxUILayer::ReSortModalLayer();
    }
    cvMissionLineLayer* row = RowOf(cell);
    cvMissionDataStr* data =
        mRows && idx < mRows->count() ? dynamic_cast<cvMissionDataStr*>(mRows->objectAtIndex(idx)) : nullptr;
    if (row && data) {
        // The listener is taken from the delegate at every fill; with another kind of delegate it
        // is null and the row's button does nothing.
        cvMissionListLayer* screen = table ? dynamic_cast<cvMissionListLayer*>(table->getDelegate()) : nullptr;
        row->RegistListener(screen, cvMissionLineLayer::listener(&cvMissionListLayer::OnItemBtClick));
        // The row's mission id is its index in the current array.
        row->ShowMission(0, data->mName, data->mContent, static_cast<int>(idx), data->mDone, !mMainList);
    }
    return cell;
}

unsigned int cvMissionDataSource::numberOfCellsInTableView(eng::TableView*) { return mRows ? mRows->count() : 0; }

cvMissionLineLayer* cvMissionDataSource::RowOf(eng::TableViewCell* cell) {
    return cell ? dynamic_cast<cvMissionLineLayer*>(cell->getChildByTag(kRowTag)) : nullptr;
}
