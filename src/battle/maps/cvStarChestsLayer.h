#pragma once
// The star chests: the reward tasks of the star-sky mode, one page a chest.
#include "ui/kxPlaceholderScreen.h"

class cvStarChestsLayer : public kxPlaceholderScreen {
public:
    static cvStarChestsLayer* create();

    // Shows the current chest page: name, description, claim state, reward icons.
    void showGoods();

protected:
    friend class kxPlaceholderScreen;
    cvStarChestsLayer() : kxPlaceholderScreen("cvStarChestsLayer") {}
};

class cvStarChestsLayerLoader : public kxScreenLoader<cvStarChestsLayer, cvStarChestsLayerLoader> {};
