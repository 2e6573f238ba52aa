/*
 * Declares a layout-driven control that keeps one bound label and writes the player's gold into
 * it. The loader hands over the label through assignLayoutMember, so RefreshUI has a target once
 * the layout has been read.
 */
#pragma once
// The currency bar with one number: the player's gold.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
}

class cvMoneyLineLayer : public kxCcbControl {
public:
    static cvMoneyLineLayer* create();
    ~cvMoneyLineLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // "mTextGold" := the player's gold.
    void RefreshUI();

    // Null until the layout binds it.
    eng::Label* mTextGold = nullptr;

protected:
    cvMoneyLineLayer() = default;
};

class cvMoneyLineLayerLoader : public kxScreenLoader<cvMoneyLineLayer, cvMoneyLineLayerLoader> {};
