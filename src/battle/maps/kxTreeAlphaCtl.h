#pragma once
// Sets the opacity of a node and of all its descendants that carry one to
// factor x 255 (the zone map's carousel fades its far pages).
#include "engine/Ref.h"

namespace eng {
class Node;
}

class kxTreeAlphaCtl : public eng::DataVisitor {
public:
    explicit kxTreeAlphaCtl(float factor) : mFactor(factor) {}
    // The node (an eng::Node) and every child, depth first.
    void visitObject(eng::Ref* object) override;
    float GetFactor() const { return mFactor; }

private:
    float mFactor;
};
