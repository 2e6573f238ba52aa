#pragma once
// Maps every node of a tree from design coordinates into the visible area:
// with D the design resolution, V the visible size and O the visible origin,
// x' = x * V.width / D.width + O.x, y' = y * V.height / D.height + O.y, and the
// scale becomes V.width / D.width.
#include "ui/kxTreeVisitor.h"

class kxVisitorAdapterPosition : public virtual kxTreeVisitor {
public:
    kxVisitorAdapterPosition() { SetOrder(ORDER_PARENT_FIRST); }
    void VisitNode(eng::Node* node) override { MapToVisibleArea(node); }
    // The mapping of one node.
    static void MapToVisibleArea(eng::Node* node);
};
