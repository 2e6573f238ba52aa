/*
 * Keeps its own sorted list of rank entries and serves it to a table view. LoadPlayerData puts the
 * entries of one ranking type into mEntries by insertion sort; the table then asks for the count
 * and the cells, and a cell's row layer looks its player up by role id. After LoadPlayerData the
 * table needs a reload to show the new entries.
 */
#include "screens/arena/cvRankDataSource.h"

#include "engine/Array.h"
#include "engine/TableViewCell.h"
#include "screens/arena/cvRankListLineLayer.h"
#include "state/entity/cvRankCacheMgr.h"
#include "state/entity/cvRankRoleCache.h"
#include "state/entity/kxPlayer.h"
#include "ui/ScreenKit.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxCcbControl.h"

cvRankDataSource::cvRankDataSource() {
    mEntries = eng::Array::create();
    mEntries->retain();
}

cvRankDataSource::~cvRankDataSource() { eng::releaseAndClear(mEntries); }

void cvRankDataSource::LoadPlayerData(int type) {
    mEntries->removeAllObjects();
    kxPlayer* player = ScreenKit::Player();
    cvRankCacheMgr* ranks = player ? player->GetRankCacheMgr() : nullptr;
    eng::Array* given = ranks ? ranks->GetRankListByType(type) : nullptr;
    if (!given) return;
    for (unsigned int i = 0; i < given->count(); ++i) {
        auto* entry = dynamic_cast<cvRankRoleCache*>(given->objectAtIndex(i));
        if (!entry) continue;
        unsigned int at = mEntries->count();
        for (unsigned int j = 0; j < mEntries->count(); ++j) {
            // Strictly greater, so an equal rank goes in behind those already there. Received
            // ranks 3, 1, 2 grow the list as 3, then 1 3, then 1 2 3. When no higher rank is
            // found, the entry is appended.
            if (static_cast<cvRankRoleCache*>(mEntries->objectAtIndex(j))->getrank() > entry->getrank()) {
                at = j;
                break;
            }
        }
        mEntries->insertObject(entry, at);
    }
}

eng::Size cvRankDataSource::cellSizeForTable(eng::TableView*) {
    return eng::Size(570.0f, 160.0f);
}

unsigned int cvRankDataSource::numberOfCellsInTableView(eng::TableView*) {
    return mEntries->count();
}

eng::TableViewCell* cvRankDataSource::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = table->dequeueCell();
    // Only a new cell gets a row; a reused one still has its own under kRowTag and is just
    // refilled.
    if (!cell) {
        cell = eng::TableViewCell::create();
        const char* path = cvCcbMgr::PathOf("cvRankListLineLayer");
        if (eng::Node* row = path ? kxCcbControl::ReadCcbNode(path) : nullptr) {
            const eng::Size size = row->getContentSize();
            row->setPosition(size.width / 2.0f, size.height / 2.0f);
            cell->addChild(row, 0, kRowTag);
        }
    }
    const unsigned int count = mEntries->count();
    auto* row = dynamic_cast<cvRankListLineLayer*>(cell->getChildByTag(kRowTag));
    if (row && idx < count) {
        // The order is reversed here: of 3 entries, index 2 shows entry 0, the best rank.
        row->ShowPlayerInfo(static_cast<cvRankRoleCache*>(mEntries->objectAtIndex(count - 1 - idx))->getroleid());
    }
    return cell;
}
