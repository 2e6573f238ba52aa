#pragma once
// The star-sky screen.
#include "ui/kxPlaceholderScreen.h"

class cvStarrySkyLayer : public kxPlaceholderScreen {
public:
    static cvStarrySkyLayer* create();

    // Rebuilds the page of the current weekday.
    void UpdataStarryDate();

    // Redraws the star-coin count.
    void UpdataResNum();

    // Clears the glory marks of the page's 15 chapter buttons.
    void UpdataRYState();

protected:
    friend class kxPlaceholderScreen;
    cvStarrySkyLayer() : kxPlaceholderScreen("cvStarrySkyLayer") {}
};

class cvStarrySkyLayerLoader : public kxScreenLoader<cvStarrySkyLayer, cvStarrySkyLayerLoader> {};
