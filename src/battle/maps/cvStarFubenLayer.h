#pragma once
// The star chapter screen, from which a star-sky battle starts.
#include "ui/kxPlaceholderScreen.h"

class cvStarFubenLayer : public kxPlaceholderScreen {
public:
    static cvStarFubenLayer* create();

    // Shows the glory condition text of the selected chapter.
    void UpdataTerm();

protected:
    friend class kxPlaceholderScreen;
    cvStarFubenLayer() : kxPlaceholderScreen("cvStarFubenLayer") {}
};

class cvStarFubenLayerLoader : public kxScreenLoader<cvStarFubenLayer, cvStarFubenLayerLoader> {};
