#pragma once
// The first-generation store screen.
#include "ui/kxPlaceholderScreen.h"

class cvStoreLayer : public kxPlaceholderScreen {
public:
    static cvStoreLayer* create();

    // Refreshes the money line.
    void RefreshUI();

protected:
    friend class kxPlaceholderScreen;
    cvStoreLayer() : kxPlaceholderScreen("cvStoreLayer") {}
};

class cvStoreLayerLoader : public kxScreenLoader<cvStoreLayer, cvStoreLayerLoader> {};
