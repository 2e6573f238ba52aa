#pragma once
// The town scroll of the home screen.
#include "ui/kxPlaceholderScreen.h"

class cvMainScrollLayer : public kxPlaceholderScreen {
public:
    static cvMainScrollLayer* create();

    // Marks the bag full when its goods and free equipment number 200 or more.
    void IsBagFull();

protected:
    friend class kxPlaceholderScreen;
    cvMainScrollLayer() : kxPlaceholderScreen("cvMainScrollLayer") {}
};

class cvMainScrollLayerLoader : public kxScreenLoader<cvMainScrollLayer, cvMainScrollLayerLoader> {};
