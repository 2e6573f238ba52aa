/*
 * Decides for each touch whether it scrolls the table or drags a pet out of it. The first move
 * after a cell is touched asks the owner once; if it agrees, later moves go to the owner's drag
 * icon and no longer to the table.
 */
#include "battle/maps/cvCardGrabTableView.h"

#include "battle/maps/cvCardLayoutLayer.h"
#include "engine/Touch.h"

cvCardGrabTableView* cvCardGrabTableView::create(eng::TableViewDataSource* source, const eng::Size& viewSize,
                                                 cvCardLayoutLayer* owner) {
    cvCardGrabTableView* table = new cvCardGrabTableView;
    table->setDataSource(source);
    if (!table->initWithViewSize(viewSize, nullptr)) {
        // Not yet autoreleased, so a failed table has to be deleted here.
        delete table;
        return nullptr;
    }
    // The owner is in place before reloadData asks the source for cells.
    table->mOwner = owner;
    table->autorelease();
    table->reloadData();
    return table;
}

bool cvCardGrabTableView::onTouchBegan(eng::Touch* touch) {
    mDragging = false;
    mMayDrag = false;
    mTouchedCell = nullptr;
    if (!eng::TableView::onTouchBegan(touch)) return false;
    mTouchedCell = getTouchedCell();
    if (mTouchedCell) {
        mTouchStart = touch->getLocation();
        mMayDrag = true;
    }
    return true;
}

void cvCardGrabTableView::onTouchMoved(eng::Touch* touch) {
    if (mDragging) {
        if (mOwner) mOwner->MoveDragIcon(touch->getLocation());
        return;
    }
    if (mMayDrag && mTouchedCell && mOwner) {
        // Cleared before asking, so a refusal leaves the rest of this touch to scrolling.
        mMayDrag = false;
        if (mOwner->IsGragIem(mTouchedCell, mTouchStart)) {
            mDragging = true;
            mOwner->MoveDragIcon(touch->getLocation());
            return;
        }
    }
    eng::TableView::onTouchMoved(touch);
}

void cvCardGrabTableView::onTouchEnded(eng::Touch* touch) {
    if (!mDragging) {
        eng::TableView::onTouchEnded(touch);
        return;
    }
    mDragging = false;
    // The table forgets the touch as a scroll; the screen drops the pet.
    eng::TableView::onTouchCancelled(touch);
    if (mOwner) mOwner->MoveItemEnd(touch->getLocation());
}

void cvCardGrabTableView::onTouchCancelled(eng::Touch* touch) {
    // Reached when the touch itself is cancelled; a normal drop calls the base version directly
    // and so does not cancel the drag.
    if (mDragging && mOwner) mOwner->CancelDrag();
    mDragging = false;
    eng::TableView::onTouchCancelled(touch);
}
