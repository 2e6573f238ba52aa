#pragma once
// The pet level-up by spirit value.
#include "ui/kxPlaceholderScreen.h"

class cvShilingLevelUpLayer : public kxPlaceholderScreen {
public:
    static cvShilingLevelUpLayer* create();

    // 1 plays the level-up animation; 2 and 3 show texts.
    void SetTips(int tips);

    // Shows the pet's spirit value and the player's total.
    void SetLingQiZhi();

protected:
    friend class kxPlaceholderScreen;
    cvShilingLevelUpLayer() : kxPlaceholderScreen("cvShilingLevelUpLayer") {}
};

class cvShilingLevelUpLayerLoader : public kxScreenLoader<cvShilingLevelUpLayer, cvShilingLevelUpLayerLoader> {};
