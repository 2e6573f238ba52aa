#pragma once
// The reward popup.
#include "ui/kxPlaceholderScreen.h"

class cvRewardTipLayer : public kxPlaceholderScreen {
public:
    static cvRewardTipLayer* create();

    // Fills the popup from the gift-code table row of the gift id.
    void ShowRewardByKeyGiftId(int giftId);

protected:
    friend class kxPlaceholderScreen;
    cvRewardTipLayer() : kxPlaceholderScreen("cvRewardTipLayer") {}
};

class cvRewardTipLayerLoader : public kxScreenLoader<cvRewardTipLayer, cvRewardTipLayerLoader> {};
