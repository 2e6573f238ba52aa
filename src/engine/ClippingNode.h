#pragma once
// A node whose children are drawn only where its stencil node has pixels
// (inverted: only where it has none). Headless, nothing is drawn: the node
// keeps its stencil (retained, not a child, placed in the clipping node's
// own space) and its flags, so that what the clip would show can be read.
#include "engine/Node.h"

namespace eng {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    // The stencil is retained.
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;

    Node* getStencil() const { return stencil_; }
    void setStencil(Node* stencil);
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    // Pixels of the stencil whose alpha is above this count as stencil (1 keeps every pixel).
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

protected:
    ClippingNode() = default;

    Node* stencil_ = nullptr;
    bool inverted_ = false;
    float alphaThreshold_ = 1.0f;
};

}  // namespace eng
