#pragma once
// The resource-update screen (layout "data/ccb/loading_jm.ccbi"): the
// updater's current tip over a progress bar whose width follows the
// downloaded rate.
#include <string>

#include "engine/Size.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class NineSliceSprite;
}  // namespace eng

class LoadingLayer : public kxCcbControl {
public:
    static constexpr const char* kLayoutFile = "data/ccb/loading_jm.ccbi";

    static LoadingLayer* create();
    ~LoadingLayer() override;

    // `mLabelTip` shows the tip; the bar becomes rate x its full width, at its full height.
    void SetLoadingTipString(const std::string& tip, float rate);
    // The last tip and rate given.
    const std::string& GetTip() const { return mTip; }
    float GetRate() const { return mRate; }
    // The bar's size when the layout had loaded.
    const eng::Size& GetBarFullSize() const { return mBarFullSize; }

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Takes the bar's full size.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    eng::Label* mLabelTip = nullptr;
    eng::NineSliceSprite* mSprCenterBar = nullptr;

protected:
    LoadingLayer() = default;

    eng::Size mBarFullSize;
    std::string mTip;
    float mRate = 0.0f;
};

class LoadingLayerLoader : public kxScreenLoader<LoadingLayer, LoadingLayerLoader> {};
