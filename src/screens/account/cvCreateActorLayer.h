#pragma once
// The first pet choice of a new role.
#include "ui/kxPlaceholderScreen.h"

class cvCreateActorLayer : public kxPlaceholderScreen {
public:
    static cvCreateActorLayer* create();

    // Lays the description of the chosen pet out in vertical columns.
    void UpdateDescPanel();

protected:
    friend class kxPlaceholderScreen;
    // Seeds the random generator again with the wall-clock time in milliseconds.
    cvCreateActorLayer();
};

class cvCreateActorLayerLoader : public kxScreenLoader<cvCreateActorLayer, cvCreateActorLayerLoader> {};
