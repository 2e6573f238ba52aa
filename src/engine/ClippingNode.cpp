/*
 * Gives each clipping node its own reference to the stencil, taken in setStencil and given up by
 * the destructor; create() takes the same path with a null stencil.
 */
#include "engine/ClippingNode.h"

namespace eng {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = new ClippingNode;
    node->setStencil(stencil);
    node->autorelease();
    return node;
}

ClippingNode::~ClippingNode() { releaseAndClear(stencil_); }

void ClippingNode::setStencil(Node* stencil) { assignRetained(stencil_, stencil); }

}  // namespace eng
