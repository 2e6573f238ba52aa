#pragma once
// The inn: its meal windows.
#include "ui/kxPlaceholderScreen.h"

class cvHostelLayer : public kxPlaceholderScreen {
public:
    static cvHostelLayer* create();

    // Redraws the meal windows.
    void UpdataUI();

protected:
    friend class kxPlaceholderScreen;
    cvHostelLayer() : kxPlaceholderScreen("cvHostelLayer") {}
};

class cvHostelLayerLoader : public kxScreenLoader<cvHostelLayer, cvHostelLayerLoader> {};
