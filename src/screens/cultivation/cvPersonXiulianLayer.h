#pragma once
// The cultivation screen.
#include "ui/kxPlaceholderScreen.h"

class cvPersonXiulianLayer : public kxPlaceholderScreen {
public:
    static cvPersonXiulianLayer* create();

    // Redraws the screen after a cultivation level-up.
    void JdUpdate();

    // Redraws the screen after a cultivation reset.
    void XiDianUpdate();

protected:
    friend class kxPlaceholderScreen;
    cvPersonXiulianLayer() : kxPlaceholderScreen("cvPersonXiulianLayer") {}
};

class cvPersonXiulianLayerLoader : public kxScreenLoader<cvPersonXiulianLayer, cvPersonXiulianLayerLoader> {};
