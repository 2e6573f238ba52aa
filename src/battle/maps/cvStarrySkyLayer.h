#pragma once
// The star-sky screen.
#include "ui/kxPlaceholderScreen.h"

class cvStarrySkyLayer : public kxPlaceholderScreen {
public:
    static cvStarrySkyLayer* create();

protected:
    friend class kxPlaceholderScreen;
    cvStarrySkyLayer() : kxPlaceholderScreen("cvStarrySkyLayer") {}
};

class cvStarrySkyLayerLoader : public kxScreenLoader<cvStarrySkyLayer, cvStarrySkyLayerLoader> {};
