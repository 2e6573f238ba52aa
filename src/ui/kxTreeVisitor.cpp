#include "ui/kxTreeVisitor.h"

#include <vector>

#include "engine/Node.h"
#include "ui/kxVisitOrderPort.h"

namespace {
kxVisitOrderPort* g_visitOrderPort = nullptr;
}

void kxVisitOrderPort::Register(kxVisitOrderPort* port) { g_visitOrderPort = port; }

kxVisitOrderPort* kxVisitOrderPort::Get() { return g_visitOrderPort; }

void kxTreeVisitor::visitObject(eng::Ref* object) {
    eng::Node* node = dynamic_cast<eng::Node*>(object);
    if (!node) return;
    // Walk a retained copy of the children: a visit may re-register or move nodes.
    std::vector<eng::Node*> children;
    for (eng::Ref* r : *node->getChildren()) {
        r->retain();
        children.push_back(static_cast<eng::Node*>(r));
    }
    node->retain();
    bool childrenFirst = mOrder == ORDER_CHILDREN_FIRST || (g_visitOrderPort && g_visitOrderPort->VisitsChildrenFirst(node));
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
