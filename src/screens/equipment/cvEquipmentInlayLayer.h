#pragma once
// The soul-jade inlay screen.
#include "ui/kxPlaceholderScreen.h"

class cvEquipmentInlayLayer : public kxPlaceholderScreen {
public:
    static cvEquipmentInlayLayer* create();

    // Redraws the soul-jade grid.
    void UpdateInlayGrids();

protected:
    friend class kxPlaceholderScreen;
    cvEquipmentInlayLayer() : kxPlaceholderScreen("cvEquipmentInlayLayer") {}
};

class cvEquipmentInlayLayerLoader : public kxScreenLoader<cvEquipmentInlayLayer, cvEquipmentInlayLayerLoader> {};
