#pragma once
// The account screen: account and password, login and quick start.
#include <string>

#include "ui/kxPlaceholderScreen.h"

class cvRegistLayer : public kxPlaceholderScreen {
public:
    static cvRegistLayer* create();

    // Fills the account and password boxes after a registration.
    void SetAccountAndPw(const std::string& account, const std::string& password);

protected:
    friend class kxPlaceholderScreen;
    cvRegistLayer() : kxPlaceholderScreen("cvRegistLayer") {}
};

class cvRegistLayerLoader : public kxScreenLoader<cvRegistLayer, cvRegistLayerLoader> {};
