#pragma once
// The login screen.
#include "ui/kxPlaceholderScreen.h"

class cvLoginLayer : public kxPlaceholderScreen {
public:
    static cvLoginLayer* create();

    // Asks the installed version and copies the chosen server (the first of
    // the list when none was chosen) into the configuration.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    // The login stage's poll: once the login reply has come, removes the
    // loading mask, clears the reply and quick-start flags and asks for the role list.
    void Update();

    int GetInstalledVersion() const { return mInstalledVersion; }

protected:
    friend class kxPlaceholderScreen;
    cvLoginLayer() : kxPlaceholderScreen("cvLoginLayer") {}

    int mInstalledVersion = 0;
};

class cvLoginLayerLoader : public kxScreenLoader<cvLoginLayer, cvLoginLayerLoader> {};
