#pragma once
// The arena screen.
#include "ui/kxPlaceholderScreen.h"

class cvPvpLayer : public kxPlaceholderScreen {
public:
    static cvPvpLayer* create();

protected:
    friend class kxPlaceholderScreen;
    cvPvpLayer() : kxPlaceholderScreen("cvPvpLayer") {}
};

class cvPvpLayerLoader : public kxScreenLoader<cvPvpLayer, cvPvpLayerLoader> {};
