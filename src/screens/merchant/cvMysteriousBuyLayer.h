#pragma once
// The purchase popup of the travelling merchant's goods.
#include "ui/kxPlaceholderScreen.h"

class cvMysteriousBuyLayer : public kxPlaceholderScreen {
public:
    static cvMysteriousBuyLayer* create();

protected:
    friend class kxPlaceholderScreen;
    cvMysteriousBuyLayer() : kxPlaceholderScreen("cvMysteriousBuyLayer") {}
};

class cvMysteriousBuyLayerLoader : public kxScreenLoader<cvMysteriousBuyLayer, cvMysteriousBuyLayerLoader> {};
