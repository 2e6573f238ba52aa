#pragma once
// The resource-update screen: the current tip and a progress bar.
#include <string>

#include "ui/kxPlaceholderScreen.h"

class LoadingLayer : public kxPlaceholderScreen {
public:
    static LoadingLayer* create();

    // Shows the tip and sizes the progress bar to `rate` (0 to 1) of its width.
    void SetLoadingTipString(const std::string& text, float rate);
    const std::string& GetTip() const { return mTip; }
    float GetRate() const { return mRate; }

protected:
    friend class kxPlaceholderScreen;
    LoadingLayer() : kxPlaceholderScreen("LoadingLayer") {}

    std::string mTip;
    float mRate = 0.0f;
};

class LoadingLayerLoader : public kxScreenLoader<LoadingLayer, LoadingLayerLoader> {};
