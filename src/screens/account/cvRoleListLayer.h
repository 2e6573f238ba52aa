#pragma once
// The role-list screen.
#include "ui/kxPlaceholderScreen.h"

class cvRoleListLayer : public kxPlaceholderScreen {
public:
    static cvRoleListLayer* create();

protected:
    friend class kxPlaceholderScreen;
    cvRoleListLayer() : kxPlaceholderScreen("cvRoleListLayer") {}
};

class cvRoleListLayerLoader : public kxScreenLoader<cvRoleListLayer, cvRoleListLayerLoader> {};
