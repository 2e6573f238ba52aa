/*
 * Applies the visitor's flag to each visited layer and passes over other nodes.
 */
#include "ui/kxTouchEnabledVisitor.h"

#include "engine/Layer.h"

void kxTouchEnabledVisitor::VisitNode(eng::Node* node) {
    if (eng::Layer* layer = dynamic_cast<eng::Layer*>(node)) layer->setTouchEnabled(mTouchEnabled);
}
