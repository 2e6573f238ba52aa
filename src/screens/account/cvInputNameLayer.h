#pragma once
// The name input of role creation.
#include "ui/kxPlaceholderScreen.h"

class cvInputNameLayer : public kxPlaceholderScreen {
public:
    static cvInputNameLayer* create();

protected:
    friend class kxPlaceholderScreen;
    cvInputNameLayer() : kxPlaceholderScreen("cvInputNameLayer") {}
};

class cvInputNameLayerLoader : public kxScreenLoader<cvInputNameLayer, cvInputNameLayerLoader> {};
