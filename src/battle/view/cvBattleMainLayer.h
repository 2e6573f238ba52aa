#pragma once
// The battle screen.
#include "ui/kxPlaceholderScreen.h"

class cvBattleMainLayer : public kxPlaceholderScreen {
public:
    static cvBattleMainLayer* create();

protected:
    friend class kxPlaceholderScreen;
    cvBattleMainLayer() : kxPlaceholderScreen("cvBattleMainLayer") {}
};

class cvBattleMainLayerLoader : public kxScreenLoader<cvBattleMainLayer, cvBattleMainLayerLoader> {};
