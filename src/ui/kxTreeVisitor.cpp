/*
 * Walks a node tree for its subclasses, choosing at each node whether VisitNode runs before or
 * after the children.
 */
#include "ui/kxTreeVisitor.h"

#include <vector>

#include "engine/Node.h"
#include "ui/kxVisitOrderPort.h"

void kxTreeVisitor::visitObject(eng::Ref* object) {
    eng::Node* node = dynamic_cast<eng::Node*>(object);
    if (!node) return;
    // Walk a retained copy of the children: a visit may re-register or move nodes.
    std::vector<eng::Node*> children;
    for (eng::Ref* r : *node->getChildren()) {
        r->retain();
        children.push_back(static_cast<eng::Node*>(r));
    }
    // A visit may also detach the node itself; this reference keeps it alive until the walk is
    // done with it.
    node->retain();
    kxVisitOrderPort* order = kxVisitOrderPort::Get();
    // The port can only force children first, never parent first.
    bool childrenFirst = mOrder == ORDER_CHILDREN_FIRST || (order && order->VisitsChildrenFirst(node));
    if (childrenFirst) {
        for (eng::Node* child : children) child->acceptVisitor(*this);
        VisitNode(node);
    } else if (mOrder == ORDER_PARENT_FIRST) {
        VisitNode(node);
        for (eng::Node* child : children) child->acceptVisitor(*this);
    }
    for (eng::Node* child : children) child->release();
    node->release();
}
