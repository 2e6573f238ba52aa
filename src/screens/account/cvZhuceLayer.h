#pragma once
// The registration screen.
#include "ui/kxPlaceholderScreen.h"

class cvZhuceLayer : public kxPlaceholderScreen {
public:
    static cvZhuceLayer* create();

protected:
    friend class kxPlaceholderScreen;
    cvZhuceLayer() : kxPlaceholderScreen("cvZhuceLayer") {}
};

class cvZhuceLayerLoader : public kxScreenLoader<cvZhuceLayer, cvZhuceLayerLoader> {};
