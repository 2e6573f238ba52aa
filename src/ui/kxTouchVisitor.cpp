/*
 * Forwards the visitor's touch to each visited delegate according to the phase.
 */
#include "ui/kxTouchVisitor.h"

#include "engine/Layer.h"
#include "engine/TouchDelegate.h"

void kxTouchVisitor::VisitNode(eng::Node* node) {
    eng::TouchDelegate* delegate = dynamic_cast<eng::TouchDelegate*>(node);
    if (!delegate) return;
    eng::Layer* layer = dynamic_cast<eng::Layer*>(node);
    if (layer && !layer->isTouchEnabled()) return;
    switch (mTouchPhase) {
        // Each delegate overwrites the result, so after a walk mResult holds the answer of the
        // last one asked.
        case 0: mResult = delegate->onTouchBegan(mTouch) ? 1 : 0; break;
        case 1: delegate->onTouchMoved(mTouch); break;
        case 2: delegate->onTouchEnded(mTouch); break;
        default: break;
    }
}
