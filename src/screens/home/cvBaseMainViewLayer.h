#pragma once
// The home screen.
#include "ui/kxPlaceholderScreen.h"

class cvBaseMainViewLayer : public kxPlaceholderScreen {
public:
    static cvBaseMainViewLayer* create();

protected:
    friend class kxPlaceholderScreen;
    cvBaseMainViewLayer() : kxPlaceholderScreen("cvBaseMainViewLayer") {}
};

class cvBaseMainViewLayerLoader : public kxScreenLoader<cvBaseMainViewLayer, cvBaseMainViewLayerLoader> {};
