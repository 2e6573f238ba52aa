#pragma once
// The friend finder: search by name or id and the recommended players.
#include <vector>

#include "ui/kxPlaceholderScreen.h"

class cvChatFindLayer : public kxPlaceholderScreen {
public:
    static cvChatFindLayer* create();

    // The recommended players, in the server's order.
    void setVecSeekFriends(const std::vector<int>& roleIds) { mSeekFriends = roleIds; }
    const std::vector<int>& getVecSeekFriends() const { return mSeekFriends; }

    // Redraws the recommended players.
    void UpdateSeekFriends();

protected:
    friend class kxPlaceholderScreen;
    cvChatFindLayer() : kxPlaceholderScreen("cvChatFindLayer") {}

    std::vector<int> mSeekFriends;
};

class cvChatFindLayerLoader : public kxScreenLoader<cvChatFindLayer, cvChatFindLayerLoader> {};
