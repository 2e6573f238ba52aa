#pragma once
// The daily tribute.
#include "ui/kxPlaceholderScreen.h"

class cvTributeLayer : public kxPlaceholderScreen {
public:
    static cvTributeLayer* create();

    // Redraws the tribute.
    void UpdataUI();

    // Shows the reward of the tribute.
    void ShowReward();

    // Shows the tip of the tribute.
    void ShowTip();

protected:
    friend class kxPlaceholderScreen;
    cvTributeLayer() : kxPlaceholderScreen("cvTributeLayer") {}
};

class cvTributeLayerLoader : public kxScreenLoader<cvTributeLayer, cvTributeLayerLoader> {};
