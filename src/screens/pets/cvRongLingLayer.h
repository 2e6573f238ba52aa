#pragma once
// The pet fusion screen.
#include "ui/kxPlaceholderScreen.h"

class cvRongLingLayer : public kxPlaceholderScreen {
public:
    static cvRongLingLayer* create();

    // Redraws the player's money line.
    void UpdateMyMoney();

    // After a fusion reply: the before and after comparison and the result animation.
    void ShowAni();

protected:
    friend class kxPlaceholderScreen;
    cvRongLingLayer() : kxPlaceholderScreen("cvRongLingLayer") {}
};

class cvRongLingLayerLoader : public kxScreenLoader<cvRongLingLayer, cvRongLingLayerLoader> {};
