/*
 * Feeds the achievement table from its own copy of a task list and fills one row per task.
 * ShowContentArr only replaces the copy, so the owner of the table has to call reloadData
 * afterwards to make the change visible. Cells are reused, and tableCellAtIndex gives the row
 * inside each one its new task.
 */
#include "screens/tasks/cvChengjiuContentDataSource.h"

#include "engine/Array.h"
#include "screens/tasks/cvChengjiuContentItemLayer.h"
#include "screens/tasks/cvTaskScreens.h"
#include "state/entity/kxTask.h"
#include "ui/kxUILayer.h"

cvChengjiuContentDataSource* cvChengjiuContentDataSource::create() {
    cvChengjiuContentDataSource* source = new cvChengjiuContentDataSource;
    source->autorelease();
    return source;
}

cvChengjiuContentDataSource::cvChengjiuContentDataSource() {
    mArray = eng::Array::create();
    mArray->retain();
}

cvChengjiuContentDataSource::~cvChengjiuContentDataSource() { eng::releaseAndClear(mArray); }

void cvChengjiuContentDataSource::ShowContentArr(eng::Array* tasks) {
    // Given its own array, the method would empty it before copying, so that case leaves the
    // content as it is.
    if (tasks == mArray) return;
    mArray->removeAllObjects();
    if (!tasks) return;
    for (eng::Ref* task : *tasks) {
        // A null element ends the copy, and the elements after it are not taken.
        if (!task) break;
        mArray->addObject(task);
    }
}

eng::Size cvChengjiuContentDataSource::tableCellSizeForIndex(eng::TableView*, unsigned int) {
    return eng::Size(kCellWidth, kCellHeight);
}

eng::TableViewCell* cvChengjiuContentDataSource::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = cvTaskScreens::CellWithRow(table, "cvChengjiuContentItemLayer",
                                                                eng::Size(kCellWidth, kCellHeight), kRowTag);
    const unsigned int count = mArray->count();
    if (cvChengjiuContentItemLayer* row = FindGridFromCell1(cell)) {
        // With 5 tasks, index 0 shows element 4 and index 4 shows element 0. The range check comes
        // first because the unsigned subtraction would wrap for an index past the end.
        row->ShowTaskContent(idx < count ? dynamic_cast<kxTask*>(mArray->objectAtIndex(count - 1 - idx)) : nullptr);
    }
    kxUILayer::ReSortModalLayer();
    return cell;
}

unsigned int cvChengjiuContentDataSource::numberOfCellsInTableView(eng::TableView*) { return mArray->count(); }

cvChengjiuContentItemLayer* cvChengjiuContentDataSource::FindGridFromCell1(eng::TableViewCell* cell) {
    return cvTaskScreens::RowIn<cvChengjiuContentItemLayer>(cell, kRowTag);
}
