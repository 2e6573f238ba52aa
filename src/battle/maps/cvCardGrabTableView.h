#pragma once
// The formation screen's pet list: a table view from whose cells a pet can
// be dragged out onto the grid. The first move over a touched cell asks the
// screen whether the touch lies on a pet's icon; if so the pet follows the
// finger and the table does not scroll until the touch ends.
#include "engine/TableView.h"

class cvCardLayoutLayer;

class cvCardGrabTableView : public eng::TableView {
public:
    static cvCardGrabTableView* create(eng::TableViewDataSource* source, const eng::Size& viewSize,
                                       cvCardLayoutLayer* owner);

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;

    bool IsDragging() const { return mDragging; }

protected:
    cvCardGrabTableView() = default;

    cvCardLayoutLayer* mOwner = nullptr;  // the screen that holds the table
    eng::TableViewCell* mTouchedCell = nullptr;
    eng::Point mTouchStart;
    bool mDragging = false;
    bool mMayDrag = false;
};
