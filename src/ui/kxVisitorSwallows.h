#pragma once
// Sets the swallow flag of every registered touch delegate of a tree.
#include "ui/kxTreeVisitor.h"

class kxVisitorSwallows : public virtual kxTreeVisitor {
public:
    kxVisitorSwallows() { SetOrder(ORDER_PARENT_FIRST); }
    void VisitNode(eng::Node* node) override;
    // Sets the flag and walks the node's tree.
    void SetSwallowsTouches(eng::Node* node, bool swallows);

    bool mSwallowsTouches = false;
};
