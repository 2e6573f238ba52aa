#pragma once
// The fusion comparison screen: the kept pet's three growth values before and
// after a fusion. Only its opening for now: `UpdateUI` records the call, and
// its comparison comes with the screen's own work.
#include "ui/kxPlaceholderScreen.h"

class cvRoleInfoMainLayer : public kxPlaceholderScreen {
public:
    static cvRoleInfoMainLayer* create();

    // Fills the comparison from the open fusion screen's kept values.
    void UpdateUI();

protected:
    friend class kxPlaceholderScreen;
    cvRoleInfoMainLayer() : kxPlaceholderScreen("cvRoleInfoMainLayer") {}
};

class cvRoleInfoMainLayerLoader : public kxScreenLoader<cvRoleInfoMainLayer, cvRoleInfoMainLayerLoader> {};
