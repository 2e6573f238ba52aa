#pragma once
// The all-races page of the card atlas: the four race pages, one above the
// other, as nodes of their classes in its layout.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

class cvAltasDemonLayer;
class cvAltasGhostLayer;
class cvAltasGodLayer;
class cvAltasHumanLayer;

class cvAltasALLLayer : public kxCcbControl {
public:
    static constexpr const char* kLayoutFile = "data/ccb/chongwu/kapai/all_jiemian.ccbi";

    static cvAltasALLLayer* create();
    ~cvAltasALLLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    cvAltasDemonLayer* mAltasDemonLayer = nullptr;
    cvAltasGhostLayer* mAltasGhostLayer = nullptr;
    cvAltasGodLayer* mAltasGodLayer = nullptr;
    cvAltasHumanLayer* mAltasHumanLayer = nullptr;

protected:
    cvAltasALLLayer() = default;
};

class cvAltasALLLayerLoader : public kxScreenLoader<cvAltasALLLayer, cvAltasALLLayerLoader> {};
