/*
 * Stores the wanted flag in the visitor, then walks the tree and passes it to the dispatcher for
 * each delegate found.
 */
#include "ui/kxVisitorSwallows.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/TouchDelegate.h"
#include "engine/TouchDispatcher.h"

void kxVisitorSwallows::VisitNode(eng::Node* node) {
    eng::TouchDelegate* delegate = dynamic_cast<eng::TouchDelegate*>(node);
    if (!delegate) return;
    eng::TouchDispatcher* dispatcher = eng::Director::getInstance()->getTouchDispatcher();
    // Delegates not registered at this moment are skipped and do not pick the flag up later from
    // this walk.
    if (dispatcher->isRegistered(delegate)) dispatcher->setSwallowsTouches(delegate, mSwallowsTouches);
}

void kxVisitorSwallows::SetSwallowsTouches(eng::Node* node, bool swallows) {
    mSwallowsTouches = swallows;
    if (node) node->acceptVisitor(*this);
}
