/*
 * Lays out a list of cells in a scrolling container and keeps nodes just for the slots in view.
 * `reloadData` turns the data source's sizes into `positions_`, which the layout and hit tests
 * search. Scrolling leads through `didScroll` to `layoutVisibleCells`, which moves departing cells
 * from `cellsUsed_` to `cellsFree_` and has `showCell` request the missing ones. Callbacks may
 * change the table, so several methods retain it or a cell while they run.
 */
#include "engine/TableView.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Touch.h"

namespace eng {

TableView* TableView::create(TableViewDataSource* source, const Size& viewSize, Node* container) {
    TableView* t = new TableView;
    if (!t->initWithViewSize(viewSize, container)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    t->dataSource_ = source;
    t->reloadData();
    return t;
}

bool TableView::initWithViewSize(const Size& viewSize, Node* container) {
    // The arrays are made once, so a repeated init keeps them and doesn't leak the first pair.
    if (!cellsUsed_) {
        cellsUsed_ = Array::create();
        cellsUsed_->retain();
        cellsFree_ = Array::create();
        cellsFree_->retain();
    }
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    direction_ = ScrollViewDirection::Vertical;
    return true;
}

TableView::~TableView() {
    releaseAndClear(cellsUsed_);
    releaseAndClear(cellsFree_);
}

void TableView::setVerticalFillOrder(TableViewFillOrder order) {
    if (order == fillOrder_) return;
    fillOrder_ = order;
    // Before the first load there are no slots to rearrange; that load will use the new order.
    if (loaded_) reloadData();
}

void TableView::setDirection(ScrollViewDirection direction) {
    if (direction == direction_) return;
    ScrollView::setDirection(direction);
    if (loaded_) reloadData();
}

void TableView::reloadData() {
    // Callbacks below may drop the last outside reference to the table; this one holds it until
    // the end.
    retain();
    // Must come before the recycling, so that the delegate still sees the cell's index and the
    // cell is still in use.
    dropTouchedCell();
    while (cellsUsed_->count() > 0) recycleCell(static_cast<TableViewCell*>(cellsUsed_->lastObject()));
    count_ = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
    // Slot i runs from `positions_[i]` to `positions_[i + 1]`, so there is one entry more than
    // cells: sizes 10, 20 and 30 give 0, 10, 30, 60.
    positions_.assign(1, 0.0f);
    positions_.reserve(count_ + 1);
    for (unsigned int i = 0; i < count_; ++i) {
        Size s = dataSource_->tableCellSizeForIndex(this, i);
        // A negative size counts as 0, because the binary searches need positions that never
        // decrease.
        positions_.push_back(positions_.back() + std::max(0.0f, isVertical() ? s.height : s.width));
    }
    float total = positions_.back();
    container_->setContentSize(isVertical() ? Size(contentSize_.width, total) : Size(total, contentSize_.height));
    // `didScroll` lays out cells only when this is set, so it waits until the positions and the
    // container size agree.
    loaded_ = true;
    Point start = isVertical() ? Point(0.0f, minContainerOffset().y) : Point(0.0f, 0.0f);
    setContentOffset(restingOffset(start), false);
    release();
}

Point TableView::offsetFromIndex(unsigned int idx) const {
    if (idx >= count_) return Point();
    if (!isVertical()) return Point(positions_[idx], 0.0f);
    if (fillOrder_ == TableViewFillOrder::BottomUp) return Point(0.0f, positions_[idx]);
    // Top-down distances run from the container's top while y runs upwards. With height 60 and a
    // first cell of 10, cell 0 has its lower edge at 60 - 10 = 50.
    return Point(0.0f, container_->getContentSize().height - positions_[idx + 1]);
}

long TableView::indexFromOffset(const Point& containerPoint) const {
    float along = containerPoint.x;
    if (isVertical()) {
        along = fillOrder_ == TableViewFillOrder::BottomUp ? containerPoint.y
                                                          : container_->getContentSize().height - containerPoint.y;
    }
    // Slots include their start but not their end, so a point exactly at the total length is
    // outside.
    if (count_ == 0 || along < 0.0f || along >= positions_.back()) return -1;
    // The first slot that ends after the point.
    auto it = std::upper_bound(positions_.begin() + 1, positions_.end(), along);
    // With positions 0, 10, 30, 60, a distance of 10 finds the end 30 and so gives index 1. A slot
    // of zero length is never hit.
    return static_cast<long>(it - (positions_.begin() + 1));
}

TableViewCell* TableView::cellAtIndex(unsigned int idx) const {
    for (Ref* r : *cellsUsed_) {
        TableViewCell* cell = static_cast<TableViewCell*>(r);
        if (cell->getIdx() == idx) return cell;
    }
    return nullptr;
}

TableViewCell* TableView::dequeueCell() {
    if (cellsFree_->count() == 0) return nullptr;
    TableViewCell* cell = static_cast<TableViewCell*>(cellsFree_->objectAtIndex(0));
    // The queue's reference goes with the removal below; this retain and autorelease keep the cell
    // alive for the caller.
    cell->retain();
    cell->autorelease();
    cellsFree_->removeObjectAtIndex(0);
    return cell;
}

void TableView::updateCellAtIndex(unsigned int idx) {
    if (TableViewCell* cell = cellAtIndex(idx)) {
        if (cell == touchedCell_) dropTouchedCell();
        recycleCell(cell);
    }
    // The emptied slot is still in view, so the layout asks the data source for its cell again.
    layoutVisibleCells();
}

void TableView::didScroll() {
    if (loaded_) layoutVisibleCells();
    ScrollView::didScroll();
}

void TableView::layoutVisibleCells() {
    retain();
    // The stretch of the container in view, as distances along the fill.
    const float scale = isVertical() ? container_->getScaleY() : container_->getScaleX();
    const Point offset = getContentOffset();
    float from = 0.0f, to = 0.0f;
    // With no positive scale the stretch stays empty, every cell leaves and none is requested.
    if (scale > 0.0f) {
        if (!isVertical()) {
            from = -offset.x / scale;
            to = (contentSize_.width - offset.x) / scale;
        } else if (fillOrder_ == TableViewFillOrder::BottomUp) {
            from = -offset.y / scale;
            to = (contentSize_.height - offset.y) / scale;
        } else {
            float height = container_->getContentSize().height;
            // For a container 60 high, a view 20 high, scale 1 and offset y -40, this gives 60 -
            // (20 + 40) = 0 to 60 - 40 = 20, the topmost 20.
            from = height - (contentSize_.height - offset.y) / scale;
            to = height + offset.y / scale;
        }
    }
    auto inView = [&](unsigned int i) { return i < count_ && positions_[i + 1] > from && positions_[i] < to; };

    // Leaving cells are collected first, because recycling removes them from the array being
    // walked.
    std::vector<TableViewCell*> leaving;
    for (Ref* r : *cellsUsed_) {
        TableViewCell* cell = static_cast<TableViewCell*>(r);
        if (!inView(cell->getIdx())) leaving.push_back(cell);
    }
    for (TableViewCell* cell : leaving) {
        if (cell == touchedCell_) dropTouchedCell();
        recycleCell(cell);
    }
    if (count_ > 0 && scale > 0.0f && to > from) {
        // Starts at the first slot that ends past `from` instead of testing all slots; the loop
        // stops at the first one starting at or after `to`.
        auto first = std::upper_bound(positions_.begin() + 1, positions_.end(), from);
        for (unsigned int i = static_cast<unsigned int>(first - (positions_.begin() + 1)); i < count_; ++i) {
            if (positions_[i] >= to) break;
            if (inView(i) && !cellAtIndex(i)) showCell(i);
        }
    }
    release();
}

void TableView::showCell(unsigned int idx) {
    TableViewCell* cell = dataSource_ ? dataSource_->tableCellAtIndex(this, idx) : nullptr;
    if (!cell) {
        log("[WARN] table view: the data source gave no cell for index %u", idx);
        return;
    }
    // Holds the cell while it changes arrays and parents.
    cell->retain();
    if (cellsUsed_->containsObject(cell)) cellsUsed_->removeObject(cell);  // it moves to this index
    // A data source may return a cell still waiting in the queue; left there, it could be handed
    // out again while on show.
    cellsFree_->removeObject(cell);
    cell->setIdx(idx);
    cell->setPosition(offsetFromIndex(idx));
    if (cell->getParent() != container_) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        container_->addChild(cell);
    }
    // Keeps `cellsUsed_` sorted by index: with 2 and 5 in use, cell 3 goes in at position 1.
    unsigned int at = 0;
    while (at < cellsUsed_->count() && static_cast<TableViewCell*>(cellsUsed_->objectAtIndex(at))->getIdx() < idx) ++at;
    cellsUsed_->insertObject(cell, at);
    cell->release();
}

void TableView::recycleCell(TableViewCell* cell) {
    cell->retain();
    cellsUsed_->removeObject(cell);
    // A cell queued twice could be handed out for two indices at once.
    if (!cellsFree_->containsObject(cell)) cellsFree_->addObject(cell);
    cell->reset();
    cell->removeFromParentAndCleanup(true);
    cell->release();
}

void TableView::dropTouchedCell() {
    TableViewCell* cell = touchedCell_;
    if (!cell) return;
    // Cleared before the callback, so that a reload from inside it finds no touched cell and the
    // unhighlight isn't sent twice.
    touchedCell_ = nullptr;
    if (TableViewDelegate* d = getTableViewDelegate()) {
        retain();
        cell->retain();
        d->tableCellUnhighlight(this, cell);
        cell->release();
        release();
    }
}

bool TableView::onTouchBegan(Touch* touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    long idx = indexFromOffset(container_->convertToNodeSpace(touch->getLocation()));
    // A touch outside the slots, or on a slot without a cell, is still claimed for scrolling but
    // has no cell to report.
    touchedCell_ = idx < 0 ? nullptr : cellAtIndex(static_cast<unsigned int>(idx));
    if (touchedCell_) {
        if (TableViewDelegate* d = getTableViewDelegate()) d->tableCellHighlight(this, touchedCell_);
    }
    return true;
}

void TableView::onTouchMoved(Touch* touch) {
    ScrollView::onTouchMoved(touch);
    if (touch == touch_ && touchMoved_) dropTouchedCell();
}

void TableView::onTouchEnded(Touch* touch) {
    if (touch != touch_) return;
    retain();
    // Recorded before the callbacks, so that `tableCellTouched` can already read `GetItemOffSet`.
    recordItemOffset(touch);
    TableViewCell* cell = touchedCell_;
    if (cell) {
        cell->retain();
        // Clears `touchedCell_`, hence the local pointer and its retain. The unhighlight callback
        // may reload the table, so the cell must still be in use below before it is reported as
        // touched.
        dropTouchedCell();
        TableViewDelegate* d = getTableViewDelegate();
        if (d && isInView(touchInView(touch)) && cellsUsed_->containsObject(cell)) d->tableCellTouched(this, cell);
        cell->release();
    }
    ScrollView::onTouchEnded(touch);
    release();
}

void TableView::recordItemOffset(const Touch* touch) {
    Point inContainer = container_->convertToNodeSpace(touch->getLocation());
    float across = isVertical() ? inContainer.x : inContainer.y;
    // Held within the int range, so that no far-off point makes the cast undefined.
    across = std::max(-2.0e9f, std::min(2.0e9f, across));
    itemOffset_ = across == across ? static_cast<int>(across) : 0;
}

void TableView::onTouchCancelled(Touch* touch) {
    if (touch == touch_) dropTouchedCell();
    ScrollView::onTouchCancelled(touch);
}

}  // namespace eng
