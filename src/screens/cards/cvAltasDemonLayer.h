#pragma once
// The demon page of the card atlas (yaozu.ccbi).
#include "screens/cards/cvAltasRacePage.h"

class cvAltasDemonLayer : public cvAltasRacePage {
public:
    static constexpr const char* kLayoutFile = "data/ccb/chongwu/kapai/yaozu.ccbi";
    static cvAltasDemonLayer* create() { return createPage<cvAltasDemonLayer>(); }
};

class cvAltasDemonLayerLoader : public kxScreenLoader<cvAltasDemonLayer, cvAltasDemonLayerLoader> {};
