#pragma once
// The loading screen shown while a battle's resources load.
#include "ui/kxPlaceholderScreen.h"

class cvLoadingDialogLayer : public kxPlaceholderScreen {
public:
    static cvLoadingDialogLayer* create();

protected:
    friend class kxPlaceholderScreen;
    cvLoadingDialogLayer() : kxPlaceholderScreen("cvLoadingDialogLayer") {}
};

class cvLoadingDialogLayerLoader : public kxScreenLoader<cvLoadingDialogLayer, cvLoadingDialogLayerLoader> {};
