#pragma once
// The game-master command console.
#include "ui/kxPlaceholderScreen.h"

class CheatCodeLayer : public kxPlaceholderScreen {
public:
    static CheatCodeLayer* create();

protected:
    friend class kxPlaceholderScreen;
    CheatCodeLayer() : kxPlaceholderScreen("CheatCodeLayer") {}
};

class CheatCodeLayerLoader : public kxScreenLoader<CheatCodeLayer, CheatCodeLayerLoader> {};
