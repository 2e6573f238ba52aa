/*
 * Feeds the category table and moves the selection mark between its rows. The tag that
 * tableCellAtIndex writes on a cell is what cvChengjiu40Layer reads on a tap to learn the
 * category. Filling a cell clears its mark, so UpdateSelectSpr has to run after a reload for a
 * mark to show.
 */
#include "screens/tasks/cvChengjiuNameDataSource.h"

#include "base/table/TasklistTable_s.h"
#include "engine/Array.h"
#include "screens/tasks/cvChengjiuNameItemLayer.h"
#include "screens/tasks/cvPlayerTasks.h"
#include "screens/tasks/cvTaskScreens.h"
#include "state/entity/kxTask.h"

cvChengjiuNameDataSource* cvChengjiuNameDataSource::create() {
    cvChengjiuNameDataSource* source = new cvChengjiuNameDataSource;
    source->autorelease();
    return source;
}

cvChengjiuNameDataSource::cvChengjiuNameDataSource() {
    mArray = cvPlayerTasks::FirstAchievements();
    // The retain keeps the list alive for as long as this source, which does not fetch it again.
    mArray->retain();
}

cvChengjiuNameDataSource::~cvChengjiuNameDataSource() { eng::releaseAndClear(mArray); }

eng::Size cvChengjiuNameDataSource::tableCellSizeForIndex(eng::TableView*, unsigned int) {
    return eng::Size(kCellWidth, kCellHeight);
}

eng::TableViewCell* cvChengjiuNameDataSource::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = cvTaskScreens::CellWithRow(table, "cvChengjiuNameItemLayer",
                                                                eng::Size(kCellWidth, kCellHeight), kRowTag);
    const unsigned int count = mArray->count();
    // With 7 categories, index 6 shows element 0. An index past the end gives a null task before
    // the unsigned subtraction can wrap.
    kxTask* task = idx < count ? dynamic_cast<kxTask*>(mArray->objectAtIndex(count - 1 - idx)) : nullptr;
    if (cvChengjiuNameItemLayer* row = FindGridFromCell(cell)) {
        row->ShowName(task);
        row->UpdataSelectIcon(false);
    }
    const TasklistTable_s* record = task ? task->GetTaskLocalData() : nullptr;
    // The tag is written even without a record, because a reused cell would otherwise keep the
    // category it had before; 0 lies outside the categories 1 to 7.
    cell->setTag(record ? record->sub_type : 0);
    return cell;
}

unsigned int cvChengjiuNameDataSource::numberOfCellsInTableView(eng::TableView*) { return mArray->count(); }

void cvChengjiuNameDataSource::UpdateSelectSpr(eng::TableView* table, eng::TableViewCell* cell) {
    if (table) {
        // Only cells in use are visited; one that scrolled out loses its mark when
        // tableCellAtIndex fills it again.
        for (eng::Ref* used : *table->getCellsInUse()) {
            if (cvChengjiuNameItemLayer* row = FindGridFromCell(static_cast<eng::TableViewCell*>(used))) {
                row->UpdataSelectIcon(false);
            }
        }
    }
    // Marking comes last, since the touched cell is normally among those just cleared.
    if (cvChengjiuNameItemLayer* row = FindGridFromCell(cell)) row->UpdataSelectIcon(true);
}

cvChengjiuNameItemLayer* cvChengjiuNameDataSource::FindGridFromCell(eng::TableViewCell* cell) {
    return cvTaskScreens::RowIn<cvChengjiuNameItemLayer>(cell, kRowTag);
}
