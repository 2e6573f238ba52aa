#pragma once
// The first-generation bag screen.
#include "ui/kxPlaceholderScreen.h"

class cvBagLayer : public kxPlaceholderScreen {
public:
    static cvBagLayer* create();

    // Reloads the goods grid from the bag.
    void UpdateData();

protected:
    friend class kxPlaceholderScreen;
    cvBagLayer() : kxPlaceholderScreen("cvBagLayer") {}
};

class cvBagLayerLoader : public kxScreenLoader<cvBagLayer, cvBagLayerLoader> {};
