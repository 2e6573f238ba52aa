#pragma once
// The equipment information popup.
#include "ui/kxPlaceholderScreen.h"

class cvEquipmentInfoLayer : public kxPlaceholderScreen {
public:
    static cvEquipmentInfoLayer* create();

    // Redraws the equipment shown.
    void RefreshPanel();

    // Shows the five soul-jade sockets.
    void SetHunYuInfo();

protected:
    friend class kxPlaceholderScreen;
    cvEquipmentInfoLayer() : kxPlaceholderScreen("cvEquipmentInfoLayer") {}
};

class cvEquipmentInfoLayerLoader : public kxScreenLoader<cvEquipmentInfoLayer, cvEquipmentInfoLayerLoader> {};
