#pragma once
// The first pet choice of a new role.
#include "ui/kxPlaceholderScreen.h"

class cvCreateActorLayer : public kxPlaceholderScreen {
public:
    static cvCreateActorLayer* create();

protected:
    friend class kxPlaceholderScreen;
    cvCreateActorLayer() : kxPlaceholderScreen("cvCreateActorLayer") {}
};

class cvCreateActorLayerLoader : public kxScreenLoader<cvCreateActorLayer, cvCreateActorLayerLoader> {};
