#pragma once
// The spirit hall: the pets with their equipment.
#include "ui/GuideDispatcher.h"
#include "ui/kxPlaceholderScreen.h"

class cvShilingge40layer : public kxPlaceholderScreen, public GuideDispatcher {
public:
    static cvShilingge40layer* create();

    // Shows the selected pet.
    void ShowMainPet();

    // Reloads the pet list and the equipment grid, keeping the scroll offset.
    void RefleshPanel();

    // Floats the raised and lowered attributes after an equipment change.
    void ShowAttrsChangeList();

    // Runs a tutorial step of the screen.
    void GuideLoop(int step) override;

    // Selects the player's first pet.
    void InitPanel();

    // Redraws the screen after a level-up.
    void LevelUpRefleshPetPanel();

protected:
    friend class kxPlaceholderScreen;
    cvShilingge40layer() : kxPlaceholderScreen("cvShilingge40layer") {}
};

class cvShilingge40layerLoader : public kxScreenLoader<cvShilingge40layer, cvShilingge40layerLoader> {};
