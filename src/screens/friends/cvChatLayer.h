#pragma once
// The friend list.
#include "ui/kxPlaceholderScreen.h"

class cvChatLayer : public kxPlaceholderScreen {
public:
    static cvChatLayer* create();

    // Copies the player's friend list again and reloads the rows.
    void RefreshFriendList();

protected:
    friend class kxPlaceholderScreen;
    cvChatLayer() : kxPlaceholderScreen("cvChatLayer") {}
};

class cvChatLayerLoader : public kxScreenLoader<cvChatLayer, cvChatLayerLoader> {};
