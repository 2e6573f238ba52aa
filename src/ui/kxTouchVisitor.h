#pragma once
// Hands one touch phase to every touch delegate of a tree, children first
// (a layer only when it is touch-enabled): 0 began (its answer goes to
// mResult), 1 moved, 2 ended.
#include "ui/kxTreeVisitor.h"

namespace eng {
class Touch;
}

class kxTouchVisitor : public virtual kxTreeVisitor {
public:
    kxTouchVisitor(int phase, eng::Touch* touch, void* event)
        : mTouchPhase(phase), mTouch(touch), mEvent(event) {
        SetOrder(ORDER_CHILDREN_FIRST);
    }
    void VisitNode(eng::Node* node) override;

    int mTouchPhase;
    eng::Touch* mTouch;
    void* mEvent;
};
