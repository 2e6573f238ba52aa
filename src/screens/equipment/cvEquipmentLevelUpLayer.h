#pragma once
// The equipment level-up screen.
#include "ui/kxPlaceholderScreen.h"

class cvEquipmentLevelUpLayer : public kxPlaceholderScreen {
public:
    static cvEquipmentLevelUpLayer* create();

    // Redraws the equipment and the cost of its next level.
    void RefleshPanelInfo();

protected:
    friend class kxPlaceholderScreen;
    cvEquipmentLevelUpLayer() : kxPlaceholderScreen("cvEquipmentLevelUpLayer") {}
};

class cvEquipmentLevelUpLayerLoader : public kxScreenLoader<cvEquipmentLevelUpLayer, cvEquipmentLevelUpLayerLoader> {};
