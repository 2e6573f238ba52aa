/*
 * Feeds a table with ready-made icon nodes, one per cell. ShowIcons replaces the held list, and
 * tableCellAtIndex moves the icon of an index into the cell the table asks for. The two create
 * methods differ in the cell size their class passes on.
 */
#include "battle/maps/cvFubenRewardDataSource.h"

#include "engine/Array.h"
#include "engine/TableViewCell.h"

cvStarRewardSource::cvStarRewardSource(const eng::Size& cellSize)
    : mCellSize(cellSize), mIcons(eng::Array::create()) {
    mIcons->retain();
}

cvStarRewardSource::~cvStarRewardSource() { eng::releaseAndClear(mIcons); }

// A null array leaves the list empty, since the old icons go first.
void cvStarRewardSource::ShowIcons(eng::Array* icons) {
    mIcons->removeAllObjects();
    if (!icons) return;
    for (eng::Ref* icon : *icons) {
        if (!icon) break;
        mIcons->addObject(icon);
    }
}

eng::Size cvStarRewardSource::cellSizeForTable(eng::TableView*) {
    return mCellSize;
}

eng::TableViewCell* cvStarRewardSource::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = table->dequeueCell();
    if (cell) {
        cell->removeAllChildren();
    } else {
        cell = eng::TableViewCell::create();
    }
    if (idx < mIcons->count()) {
        auto* icon = static_cast<eng::Node*>(mIcons->objectAtIndex(idx));
        // A node can have one parent at a time, so the icon must leave its former cell before it
        // joins this one. The retain holds it during the move.
        icon->retain();
        icon->removeFromParent();
        icon->setPosition(mCellSize.width / 2.0f, mCellSize.height / 2.0f);
        cell->addChild(icon, 1, kIconTag);
        icon->release();
    }
    return cell;
}

unsigned int cvStarRewardSource::numberOfCellsInTableView(eng::TableView*) {
    return mIcons->count();
}

cvFubenRewardDataSource* cvFubenRewardDataSource::create() {
    auto* source = new cvFubenRewardDataSource;
    source->autorelease();
    return source;
}

cvFubenRYRewardDataSource* cvFubenRYRewardDataSource::create() {
    auto* source = new cvFubenRYRewardDataSource;
    source->autorelease();
    return source;
}
