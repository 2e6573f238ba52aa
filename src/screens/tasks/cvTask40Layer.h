#pragma once
// The task list.
#include "ui/kxPlaceholderScreen.h"

class cvTask40Layer : public kxPlaceholderScreen {
public:
    static cvTask40Layer* create();

    // Redraws the task list.
    void UpdataUI();

protected:
    friend class kxPlaceholderScreen;
    cvTask40Layer() : kxPlaceholderScreen("cvTask40Layer") {}
};

class cvTask40LayerLoader : public kxScreenLoader<cvTask40Layer, cvTask40LayerLoader> {};
