/*
 * Sorts a touch on a table cell into a scroll or an item drag and routes it accordingly.
 * onTouchBegan records the cell and the start point, onTouchMoved makes the decision and either
 * moves the dragged node or passes the move to the table, and onTouchEnded reports the drop. The
 * owner takes part through two callbacks and supplies the dragged node by calling SetDragNode from
 * within the first.
 */
#include "screens/pets/cvGrabTableView.h"

#include <cmath>

#include "engine/Touch.h"

cvGrabTableView* cvGrabTableView::create(eng::TableViewDataSource* source, const eng::Size& viewSize) {
    cvGrabTableView* view = new cvGrabTableView;
    if (!view->initWithViewSize(viewSize, nullptr)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    view->setDataSource(source);
    view->reloadData();
    return view;
}

eng::TableViewCell* cvGrabTableView::GetGrabbedCell() const {
    // The cell is looked up by index on each call, so no cell pointer is held between touch
    // events.
    return mGrabbedIndex < 0 ? nullptr : cellAtIndex(static_cast<unsigned int>(mGrabbedIndex));
}

bool cvGrabTableView::onTouchBegan(eng::Touch* touch) {
    const bool claimed = eng::TableView::onTouchBegan(touch);
    mUndecided = true;
    mGrabbedIndex = -1;
    if (claimed && touchedCell_) {
        recordItemOffset(touch);
        mBeginPoint = touch->getLocation();
        mDragNode = nullptr;
        mGrabbedIndex = static_cast<long>(touchedCell_->getIdx());
    }
    return claimed;
}

void cvGrabTableView::onTouchMoved(eng::Touch* touch) {
    eng::TableViewCell* cell = GetGrabbedCell();
    if (touch == touch_ && cell) {
        const eng::Point now = touch->getLocation();
        if (mUndecided) {
            if (std::fabs(now.x - mBeginPoint.x) > kDragDistance) {
                mUndecided = false;
                mDragging = true;
            }
            // This test comes second so that it overrides the first: a move of 12 sideways and 25
            // down sets the drag flag above and clears it here. At exactly 10 sideways or 20 down
            // the touch stays undecided.
            if (std::fabs(now.y - mBeginPoint.y) > kScrollDistance) {
                mUndecided = false;
                mDragging = false;
            }
        }
        if (mDragging) {
            if (!mDragNode) {
                retain();
                const bool grabbed = mOwner && mOwner->IsGragIem(this, cell);
                release();
                // After a refusal the flag is already clear at the end of this method, so the same
                // move goes on to the table as a scroll.
                if (!grabbed) {
                    mDragging = false;
                    mUndecided = false;
                } else if (mDragNode) {
                    moveDragNode(now);
                }
            } else {
                moveDragNode(now);
            }
        }
    }
    if (!(mDragging && !mUndecided)) eng::TableView::onTouchMoved(touch);
}

void cvGrabTableView::onTouchEnded(eng::Touch* touch) {
    // The owner's callback may remove this view from its parent; the extra reference keeps it
    // alive until the base call has finished.
    retain();
    if (touch == touch_ && mDragging) {
        if (mOwner) mOwner->EquipmentMoveEnd(touch->getLocation());
        mDragging = false;
        // Must come before the base class handles the end of the touch, or the drop could also
        // count as a tap on the cell.
        dropTouchedCell();
    }
    mGrabbedIndex = -1;
    eng::TableView::onTouchEnded(touch);
    release();
}

void cvGrabTableView::onTouchCancelled(eng::Touch* touch) { eng::TableView::onTouchCancelled(touch); }

void cvGrabTableView::moveDragNode(const eng::Point& worldPoint) {
    if (!mDragNode) return;
    eng::Node* parent = mDragNode->getParent();
    mDragNode->setPosition(parent ? parent->convertToNodeSpace(worldPoint) : worldPoint);
}
