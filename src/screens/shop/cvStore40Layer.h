#pragma once
// The shop: goods pages and the pet draws.
#include <vector>

#include "ui/kxPlaceholderScreen.h"

class cvStore40Layer : public kxPlaceholderScreen {
public:
    static cvStore40Layer* create();

    // Shows the draw result animation screen.
    void ShowChouKaResult();

    // Shows the free-draw countdowns and the prices.
    void ShowFreeTime();

    // Keeps the ids of the pets drawn.
    void OnChoukaSeverCallfun(int count, const std::vector<int>& ids);
    const std::vector<int>& GetChoukaPetIds() const { return mChoukaPetIds; }

    // Redraws the goods page (six cells a page) from the shop's product list.
    void showGoods();

protected:
    friend class kxPlaceholderScreen;
    cvStore40Layer() : kxPlaceholderScreen("cvStore40Layer") {}

    std::vector<int> mChoukaPetIds;
};

class cvStore40LayerLoader : public kxScreenLoader<cvStore40Layer, cvStore40LayerLoader> {};
