#pragma once
// The card detail screen of a pet.
#include "ui/kxPlaceholderScreen.h"

class cvCardInfoMainLayer : public kxPlaceholderScreen {
public:
    static cvCardInfoMainLayer* create();

    // Redraws the card from the pet it shows.
    void UpdateData();

protected:
    friend class kxPlaceholderScreen;
    cvCardInfoMainLayer() : kxPlaceholderScreen("cvCardInfoMainLayer") {}
};

class cvCardInfoMainLayerLoader : public kxScreenLoader<cvCardInfoMainLayer, cvCardInfoMainLayerLoader> {};
