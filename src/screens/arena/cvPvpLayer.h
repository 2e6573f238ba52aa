#pragma once
// The arena screen.
#include "ui/kxPlaceholderScreen.h"

class cvPvpLayer : public kxPlaceholderScreen {
public:
    static cvPvpLayer* create();

    // Redraws the screen: challenges left, honour, fighting power, opponents.
    void UpdatePvpUI();

    // Reads the player's arena refresh time into the screen.
    void GetTime();

    // The player timer's one-second tick with the server time: the challenge cooldown.
    void UpdataCoolingTime(long now);

protected:
    friend class kxPlaceholderScreen;
    cvPvpLayer() : kxPlaceholderScreen("cvPvpLayer") {}
};

class cvPvpLayerLoader : public kxScreenLoader<cvPvpLayer, cvPvpLayerLoader> {};
