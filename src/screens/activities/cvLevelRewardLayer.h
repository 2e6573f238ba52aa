#pragma once
// The level rewards.
#include "ui/kxPlaceholderScreen.h"

class cvLevelRewardLayer : public kxPlaceholderScreen {
public:
    static cvLevelRewardLayer* create();

    // Redraws the reward list.
    void UpdataUI();

protected:
    friend class kxPlaceholderScreen;
    cvLevelRewardLayer() : kxPlaceholderScreen("cvLevelRewardLayer") {}
};

class cvLevelRewardLayerLoader : public kxScreenLoader<cvLevelRewardLayer, cvLevelRewardLayerLoader> {};
