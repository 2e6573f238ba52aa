#pragma once
// The recharge screen.
#include "ui/kxPlaceholderScreen.h"

class cvStorePayLayer : public kxPlaceholderScreen {
public:
    static cvStorePayLayer* create();

protected:
    friend class kxPlaceholderScreen;
    cvStorePayLayer() : kxPlaceholderScreen("cvStorePayLayer") {}
};

class cvStorePayLayerLoader : public kxScreenLoader<cvStorePayLayer, cvStorePayLayerLoader> {};
