#pragma once
// Hands out touch priorities in tree order, parent first: each touch-enabled
// layer, and each other node that is a touch delegate, gets the next free
// priority and is registered again with the touch dispatcher at it, swallowing.
// The next free priority only decreases (it starts at 0 when the UI root layer
// builds its visitor), so a later pass numbers below the earlier ones and, since
// a lower value is served first, the newest screen and the innermost controls
// get touches first. A layer that is not touch-enabled is left alone.
#include "ui/kxTreeVisitor.h"

class kxVisitorPriority : public virtual kxTreeVisitor {
public:
    kxVisitorPriority();
    void VisitNode(eng::Node* node) override;
    static int GetMinPriority() { return intMinPriority; }
    // Walks the node's tree.
    void SetAutoPriority(eng::Node* node);

    static int intMinPriority;
};
