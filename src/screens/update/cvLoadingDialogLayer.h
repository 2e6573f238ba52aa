#pragma once
// The full-screen picture of the loading stage, shown while a battle map and
// its actors load; the loading stage closes it.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class LayerColor;
class Sprite;
}  // namespace eng

class cvLoadingDialogLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvLoadingDialogLayer";
    static constexpr const char* kPicture = "img/loading/beijing.jpg";

    static cvLoadingDialogLayer* create();
    ~cvLoadingDialogLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    eng::LayerColor* mBg = nullptr;
    eng::Sprite* mIcon = nullptr;
    eng::Node* mAdjustNode = nullptr;

protected:
    cvLoadingDialogLayer() = default;
    template <class T>
    friend T* kxNewScreen();
};

class cvLoadingDialogLayerLoader : public kxScreenLoader<cvLoadingDialogLayer, cvLoadingDialogLayerLoader> {};
