#pragma once
// A table view from which a sideways drag that starts on a cell pulls an
// item out instead of scrolling the list.
//
// Each touch that begins on a cell is classified on its moves: more than 10
// points sideways from where it began makes it a drag, more than 20 points up
// or down a scroll (both tests run on the same move, so a move past both
// limits is a scroll). A drag asks the owner for the item under the touch
// (`IsGragIem`, which sets the dragged node); without one the touch scrolls
// from then on. The dragged node follows the finger, and the drop goes to the
// owner (`EquipmentMoveEnd`) with the world point; a dropped drag is no tap.
// Anything else is the table view's (scrolling, taps).
#include "engine/TableView.h"

class cvGrabTableView;

// What the view asks of its owner during a drag.
class cvGrabTableOwner {
public:
    virtual ~cvGrabTableOwner() = default;
    // Whether an item of the cell lies under the touch; when so the owner sets
    // the view's dragged node.
    virtual bool IsGragIem(cvGrabTableView* view, eng::TableViewCell* cell) = 0;
    // The drag ended at that world point; the owner clears the dragged node.
    virtual void EquipmentMoveEnd(const eng::Point& point) = 0;
};

class cvGrabTableView : public eng::TableView {
public:
    static constexpr float kDragDistance = 10.0f;    // sideways, to start a drag
    static constexpr float kScrollDistance = 20.0f;  // up or down, to scroll instead

    // A vertical table of that view size over the source, loaded.
    static cvGrabTableView* create(eng::TableViewDataSource* source, const eng::Size& viewSize);

    // The owner is not retained.
    void SetOwner(cvGrabTableOwner* owner) { mOwner = owner; }
    cvGrabTableOwner* GetOwner() const { return mOwner; }
    // The node that follows the finger (not retained), or null.
    void SetDragNode(eng::Node* node) { mDragNode = node; }
    eng::Node* GetDragNode() const { return mDragNode; }
    bool IsDragging() const { return mDragging; }
    bool IsUndecided() const { return mUndecided; }
    // The cell the touch in progress began on, or null.
    eng::TableViewCell* GetGrabbedCell() const;

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;

protected:
    cvGrabTableView() = default;
    // Puts the dragged node under the finger.
    void moveDragNode(const eng::Point& worldPoint);

    cvGrabTableOwner* mOwner = nullptr;
    eng::Node* mDragNode = nullptr;
    eng::Point mBeginPoint;
    long mGrabbedIndex = -1;  // the cell the touch began on
    bool mDragging = false;
    bool mUndecided = false;
};
