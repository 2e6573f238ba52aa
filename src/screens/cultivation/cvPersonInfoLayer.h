#pragma once
// The player information screen.
#include "ui/kxPlaceholderScreen.h"

class cvPersonInfoLayer : public kxPlaceholderScreen {
public:
    static cvPersonInfoLayer* create();

    // Redraws the screen from the player.
    void UpdateUI();

    // Starts the screen's one-second stamina clock.
    void ShowTimeResult();

protected:
    friend class kxPlaceholderScreen;
    cvPersonInfoLayer() : kxPlaceholderScreen("cvPersonInfoLayer") {}
};

class cvPersonInfoLayerLoader : public kxScreenLoader<cvPersonInfoLayer, cvPersonInfoLayerLoader> {};
