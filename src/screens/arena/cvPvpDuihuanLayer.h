#pragma once
// The arena exchange shop.
#include "ui/kxPlaceholderScreen.h"

class cvPvpDuihuanLayer : public kxPlaceholderScreen {
public:
    static cvPvpDuihuanLayer* create();

    // Fills the shop's goods.
    void showGoods();

protected:
    friend class kxPlaceholderScreen;
    cvPvpDuihuanLayer() : kxPlaceholderScreen("cvPvpDuihuanLayer") {}
};

class cvPvpDuihuanLayerLoader : public kxScreenLoader<cvPvpDuihuanLayer, cvPvpDuihuanLayerLoader> {};
