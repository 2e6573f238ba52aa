#pragma once
// The grain-cart raid screen.
#include "ui/kxPlaceholderScreen.h"

class cvLiangCheLayer : public kxPlaceholderScreen {
public:
    static cvLiangCheLayer* create();

protected:
    friend class kxPlaceholderScreen;
    cvLiangCheLayer() : kxPlaceholderScreen("cvLiangCheLayer") {}
};

class cvLiangCheLayerLoader : public kxScreenLoader<cvLiangCheLayer, cvLiangCheLayerLoader> {};
