#pragma once
// The star-coin exchange shop.
#include "ui/kxPlaceholderScreen.h"

class cvStarConvertLayer : public kxPlaceholderScreen {
public:
    static cvStarConvertLayer* create();

    // Refreshes the coin count, the refresh hour and the goods (at most 8).
    void UpdataConvertArrat();

protected:
    friend class kxPlaceholderScreen;
    cvStarConvertLayer() : kxPlaceholderScreen("cvStarConvertLayer") {}
};

class cvStarConvertLayerLoader : public kxScreenLoader<cvStarConvertLayer, cvStarConvertLayerLoader> {};
