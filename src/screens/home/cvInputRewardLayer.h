#pragma once
// The gift-code input popup.
#include "ui/kxPlaceholderScreen.h"

class cvInputRewardLayer : public kxPlaceholderScreen {
public:
    static cvInputRewardLayer* create();

protected:
    friend class kxPlaceholderScreen;
    cvInputRewardLayer() : kxPlaceholderScreen("cvInputRewardLayer") {}
};

class cvInputRewardLayerLoader : public kxScreenLoader<cvInputRewardLayer, cvInputRewardLayerLoader> {};
