#pragma once
// The found-player popup, from which the player invites the role found.
#include "ui/kxPlaceholderScreen.h"

class cvAddFriendLayer : public kxPlaceholderScreen {
public:
    static cvAddFriendLayer* create();

    // Shows the summary of the role found.
    void ShowData(int roleId);

protected:
    friend class kxPlaceholderScreen;
    cvAddFriendLayer() : kxPlaceholderScreen("cvAddFriendLayer") {}
};

class cvAddFriendLayerLoader : public kxScreenLoader<cvAddFriendLayer, cvAddFriendLayerLoader> {};
