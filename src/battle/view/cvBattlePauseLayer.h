#pragma once
// The pause popup of a battle: continue, or leave to the main scene. It has a
// layout, but nothing opens it (the battle HUD pauses with a confirm box).
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
}

class cvBattlePauseLayer : public kxCcbControl {
public:
    static cvBattlePauseLayer* create();
    ~cvBattlePauseLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The battle's pause flag cleared, the popup closed.
    void OnBtnContinus(eng::Ref* sender);
    // The same, then the main scene.
    void OnBtnClose(eng::Ref* sender);

    eng::Label* mTextDesc = nullptr;

protected:
    cvBattlePauseLayer() = default;
};

class cvBattlePauseLayerLoader : public kxScreenLoader<cvBattlePauseLayer, cvBattlePauseLayerLoader> {};
