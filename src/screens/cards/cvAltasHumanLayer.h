#pragma once
// The human page of the card atlas (renzu.ccbi).
#include "screens/cards/cvAltasRacePage.h"

class cvAltasHumanLayer : public cvAltasRacePage {
public:
    static constexpr const char* kLayoutFile = "data/ccb/chongwu/kapai/renzu.ccbi";
    static cvAltasHumanLayer* create() { return createPage<cvAltasHumanLayer>(); }
};

class cvAltasHumanLayerLoader : public kxScreenLoader<cvAltasHumanLayer, cvAltasHumanLayerLoader> {};
