#pragma once
// The buy dialog of a shop product.
#include "ui/kxPlaceholderScreen.h"

class cvDaojuBuyTipLayer : public kxPlaceholderScreen {
public:
    static cvDaojuBuyTipLayer* create();

    // Shows how many more of the product may be bought, from the player's purchase limits.
    void ShowCanBuyNum();

protected:
    friend class kxPlaceholderScreen;
    cvDaojuBuyTipLayer() : kxPlaceholderScreen("cvDaojuBuyTipLayer") {}
};

class cvDaojuBuyTipLayerLoader : public kxScreenLoader<cvDaojuBuyTipLayer, cvDaojuBuyTipLayerLoader> {};
