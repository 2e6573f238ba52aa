#pragma once
// A walk over a node tree. `visitObject` visits the node and its children,
// recursively in child order: the node before its children (parent first) or
// after them (children first). Nodes that the visit-order port names are always
// walked children first. Subclasses do their work in `VisitNode`.
#include "engine/Ref.h"

namespace eng {
class Node;
}

enum ORDER_VISIT { ORDER_PARENT_FIRST = 0, ORDER_CHILDREN_FIRST = 1 };

class kxTreeVisitor : public virtual eng::DataVisitor {
public:
    void visitObject(eng::Ref* object) override;
    virtual void SetOrder(ORDER_VISIT order) { mOrder = order; }
    virtual ORDER_VISIT GetOrder() { return mOrder; }
    virtual void VisitNode(eng::Node* node) = 0;

    int mResult = 0;
    ORDER_VISIT mOrder = ORDER_PARENT_FIRST;
};
