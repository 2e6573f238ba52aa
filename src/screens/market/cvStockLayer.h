#pragma once
// The trade market.
#include "ui/kxPlaceholderScreen.h"

class cvStockLayer : public kxPlaceholderScreen {
public:
    static cvStockLayer* create();

    // Redraws the player's money line.
    void UpdatePlayerMoney();

    // Refreshes the sellable list, the warehouse and the selected item's price.
    void Refresh();

protected:
    friend class kxPlaceholderScreen;
    cvStockLayer() : kxPlaceholderScreen("cvStockLayer") {}
};

class cvStockLayerLoader : public kxScreenLoader<cvStockLayer, cvStockLayerLoader> {};
