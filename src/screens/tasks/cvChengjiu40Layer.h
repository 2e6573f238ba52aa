#pragma once
// The achievements.
#include "ui/kxPlaceholderScreen.h"

class cvChengjiu40Layer : public kxPlaceholderScreen {
public:
    static cvChengjiu40Layer* create();

    // Redraws the achievements.
    void UpdataUi();

protected:
    friend class kxPlaceholderScreen;
    cvChengjiu40Layer() : kxPlaceholderScreen("cvChengjiu40Layer") {}
};

class cvChengjiu40LayerLoader : public kxScreenLoader<cvChengjiu40Layer, cvChengjiu40LayerLoader> {};
