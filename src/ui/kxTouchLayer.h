#pragma once
// A layer that claims every touch and does nothing else.
#include "engine/Layer.h"

class kxTouchLayer : public eng::Layer {
public:
    static kxTouchLayer* create();
    bool onTouchBegan(eng::Touch* touch) override;

protected:
    kxTouchLayer() = default;
};
