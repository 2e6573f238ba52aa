#pragma once
// A scroll view that shows a list of cells given by a data source.
//
// Cells run along the direction: a horizontal table puts cell 0 at the left
// end; any other direction makes a vertical table, which by default fills
// bottom-up (cell 0 is the lowest row) and, with the top-down fill order, puts
// cell 0 on top. Each cell is as long as the data source's size for its index
// says, and sits with its bottom-left corner at the start of its slot; the
// container is as long as all cells together and as wide (tall) as the view.
//
// Only the cells that overlap the view exist: after every change of the
// content offset the cells that left the view go to the reuse queue (their
// index forgotten) and the data source is asked for the cells that came in,
// which it may take from the queue with `dequeueCell`. A reload (also at
// creation, and when the direction or the fill order changes) queues every
// cell, asks the data source again for the count and the sizes, and shows the
// start of the table: the top end of a vertical table (whichever cell is
// there) and the left end of a horizontal one.
//
// Touch (as the scroll view): a touch that begins on a cell highlights it;
// once the touch moves the cell is unhighlighted and no longer touched; a touch
// that ends inside the view on the cell it began on unhighlights it and
// reports it touched. Every claimed touch that ends also records where it
// ended across the direction (GetItemOffSet), so a cell holding several items
// can tell which one was touched. The data source and the delegate are not retained; the
// delegate is the scroll view's, so a plain scroll-view delegate set on a
// table hears only of scrolls and zooms.
#include <vector>

#include "engine/ScrollView.h"
#include "engine/TableViewCell.h"

namespace eng {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // The size of the cell at an index; by default the same for every cell.
    virtual Size tableCellSizeForIndex(TableView* table, unsigned int) {
        return cellSizeForTable(table);
    }
    virtual Size cellSizeForTable(TableView*) {
        return Size();
    }
    // The cell to show at the index (a reused one or a new autoreleased one).
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned int idx) = 0;
    virtual unsigned int numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView*, TableViewCell*) {}
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
};

enum class TableViewFillOrder { TopDown, BottomUp };

class TableView : public ScrollView {
public:
    // A vertical, bottom-up table of that view size, loaded at once.
    static TableView* create(TableViewDataSource* source, const Size& viewSize, Node* container = nullptr);
    bool initWithViewSize(const Size& viewSize, Node* container) override;

    TableViewDataSource* getDataSource() const { return dataSource_; }
    // Takes effect at the next reload.
    void setDataSource(TableViewDataSource* source) { dataSource_ = source; }
    // The delegate when it is a table-view delegate, else null.
    TableViewDelegate* getTableViewDelegate() const { return dynamic_cast<TableViewDelegate*>(delegate_); }

    TableViewFillOrder getVerticalFillOrder() const { return fillOrder_; }
    void setVerticalFillOrder(TableViewFillOrder order);
    void setDirection(ScrollViewDirection direction) override;

    void reloadData();
    // The number of cells at the last reload.
    unsigned int numberOfCells() const { return count_; }
    // The cell shown at the index, or null when it is not in view.
    TableViewCell* cellAtIndex(unsigned int idx) const;
    // A cell from the reuse queue (autoreleased), or null when it is empty.
    TableViewCell* dequeueCell();
    // Asks the data source again for the cell at the index when it is in view.
    void updateCellAtIndex(unsigned int idx);
    // The cells in view, by index.
    const Array* getCellsInUse() const { return cellsUsed_; }
    unsigned int reuseQueueSize() const { return cellsFree_->count(); }
    // Where the cell of an index sits in the container (its bottom-left corner).
    Point offsetFromIndex(unsigned int idx) const;
    // The index of the cell slot under a point of the container, or -1.
    long indexFromOffset(const Point& containerPoint) const;
    // The cell the claimed touch began on, while it counts as a tap.
    TableViewCell* getTouchedCell() const { return touchedCell_; }
    // Where the last claimed touch ended across the direction (x for a
    // vertical table, y for a horizontal one), in the container's space,
    // truncated to an integer; 0 before any.
    int GetItemOffSet() const { return itemOffset_; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

protected:
    TableView() = default;
    ~TableView() override;

    void didScroll() override;
    bool isVertical() const { return direction_ != ScrollViewDirection::Horizontal; }
    // Queues the cells that left the view and asks for those that came in.
    void layoutVisibleCells();
    void showCell(unsigned int idx);
    void recycleCell(TableViewCell* cell);
    // Unhighlights and forgets the touched cell.
    void dropTouchedCell();
    // The item touch-end step: records GetItemOffSet from the touch.
    void recordItemOffset(const Touch* touch);

    TableViewDataSource* dataSource_ = nullptr;
    TableViewFillOrder fillOrder_ = TableViewFillOrder::BottomUp;
    unsigned int count_ = 0;
    std::vector<float> positions_;  // start of each slot along the direction, then the total
    Array* cellsUsed_ = nullptr;    // the cells in view, by index (they are also children)
    Array* cellsFree_ = nullptr;    // the reuse queue
    TableViewCell* touchedCell_ = nullptr;  // one of the cells in use
    int itemOffset_ = 0;
    bool loaded_ = false;
};

}  // namespace eng
