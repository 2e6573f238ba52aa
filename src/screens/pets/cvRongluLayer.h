#pragma once
// The furnace screen.
#include "ui/kxPlaceholderScreen.h"

class cvRongluLayer : public kxPlaceholderScreen {
public:
    static cvRongluLayer* create();

    // Shows the smelting result and clears the slots.
    void ShowResult();

protected:
    friend class kxPlaceholderScreen;
    cvRongluLayer() : kxPlaceholderScreen("cvRongluLayer") {}
};

class cvRongluLayerLoader : public kxScreenLoader<cvRongluLayer, cvRongluLayerLoader> {};
