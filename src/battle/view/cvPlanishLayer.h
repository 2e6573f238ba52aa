#pragma once
// The draw and defeat result screen.
#include "ui/kxPlaceholderScreen.h"

class cvPlanishLayer : public kxPlaceholderScreen {
public:
    static cvPlanishLayer* create();
    // Fills the screen; only its static content is shown.
    void UpdateUI(int a, int b, int c);

protected:
    friend class kxPlaceholderScreen;
    cvPlanishLayer() : kxPlaceholderScreen("cvPlanishLayer") {}
};

class cvPlanishLayerLoader : public kxScreenLoader<cvPlanishLayer, cvPlanishLayerLoader> {};
