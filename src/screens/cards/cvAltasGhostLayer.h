#pragma once
// The ghost page of the card atlas (guizu.ccbi).
#include "screens/cards/cvAltasRacePage.h"

class cvAltasGhostLayer : public cvAltasRacePage {
public:
    static constexpr const char* kLayoutFile = "data/ccb/chongwu/kapai/guizu.ccbi";
    static cvAltasGhostLayer* create() { return createPage<cvAltasGhostLayer>(); }
};

class cvAltasGhostLayerLoader : public kxScreenLoader<cvAltasGhostLayer, cvAltasGhostLayerLoader> {};
