#pragma once
// One row of the level rewards.
#include "ui/kxPlaceholderScreen.h"

class cvLevelRewardLineLayer : public kxPlaceholderScreen {
public:
    static cvLevelRewardLineLayer* create();

    // Opens the reward popup of the level reward just claimed (it needs no row).
    static void ShowLvReward();

protected:
    friend class kxPlaceholderScreen;
    cvLevelRewardLineLayer() : kxPlaceholderScreen("cvLevelRewardLineLayer") {}
};

class cvLevelRewardLineLayerLoader : public kxScreenLoader<cvLevelRewardLineLayer, cvLevelRewardLineLayerLoader> {};
