#pragma once
// The travelling merchant.
#include "ui/kxPlaceholderScreen.h"

class cvMysteriousBusinessmanLayer : public kxPlaceholderScreen {
public:
    static cvMysteriousBusinessmanLayer* create();

    // Refreshes the merchant's goods and the next refresh hour.
    void GetUpdataArrat();

protected:
    friend class kxPlaceholderScreen;
    cvMysteriousBusinessmanLayer() : kxPlaceholderScreen("cvMysteriousBusinessmanLayer") {}
};

class cvMysteriousBusinessmanLayerLoader
    : public kxScreenLoader<cvMysteriousBusinessmanLayer, cvMysteriousBusinessmanLayerLoader> {};
