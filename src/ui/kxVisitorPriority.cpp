/*
 * Numbers touch receivers from one static counter that all visitors share, and re-registers each
 * with the dispatcher at its new number.
 */
#include "ui/kxVisitorPriority.h"

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/TouchDispatcher.h"

int kxVisitorPriority::intMinPriority = 0;

kxVisitorPriority::kxVisitorPriority() {
    SetOrder(ORDER_PARENT_FIRST);
    intMinPriority = 0;
}

void kxVisitorPriority::VisitNode(eng::Node* node) {
    eng::TouchDispatcher* dispatcher = eng::Director::getInstance()->getTouchDispatcher();
    if (eng::Layer* layer = dynamic_cast<eng::Layer*>(node)) {
        // Returning here also keeps a disabled layer out of the delegate branch below.
        if (!layer->isTouchEnabled()) return;
        // From 0, a parent layer takes 0 and its child -1, leaving -2 as the next free value.
        int p = intMinPriority--;
        layer->setTouchPriority(p);
        dispatcher->removeDelegate(layer);
        dispatcher->addTargetedDelegate(layer, p, true);
        return;
    }
    if (eng::TouchDelegate* delegate = dynamic_cast<eng::TouchDelegate*>(node)) {
        dispatcher->removeDelegate(delegate);
        int p = intMinPriority--;
        dispatcher->addTargetedDelegate(delegate, p, true);
    }
}

void kxVisitorPriority::SetAutoPriority(eng::Node* node) {
    if (node) node->acceptVisitor(*this);
}
