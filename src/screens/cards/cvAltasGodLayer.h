#pragma once
// The god page of the card atlas (shenzu.ccbi).
#include "screens/cards/cvAltasRacePage.h"

class cvAltasGodLayer : public cvAltasRacePage {
public:
    static constexpr const char* kLayoutFile = "data/ccb/chongwu/kapai/shenzu.ccbi";
    static cvAltasGodLayer* create() { return createPage<cvAltasGodLayer>(); }
};

class cvAltasGodLayerLoader : public kxScreenLoader<cvAltasGodLayer, cvAltasGodLayerLoader> {};
