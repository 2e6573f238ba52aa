#pragma once
// The small popup of the tribute: how many tribute days are still missing.
// Any touch closes it when it ends.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
}

class cvTributeLineLayer : public kxCcbControl {
public:
    static cvTributeLineLayer* create();
    ~cvTributeLineLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void onTouchEnded(eng::Touch* touch) override;

    // "mLabDays" shows the number.
    void ShowDays(int n);

    eng::Label* mLabDays = nullptr;

protected:
    friend class cvTaskScreens;
    cvTributeLineLayer() = default;
};

class cvTributeLineLayerLoader : public kxScreenLoader<cvTributeLineLayer, cvTributeLineLayerLoader> {};
