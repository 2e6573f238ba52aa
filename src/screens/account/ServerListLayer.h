#pragma once
// The first-generation server list screen.
#include "ui/kxPlaceholderScreen.h"

namespace eng {
class Array;
}

class ServerListLayer : public kxPlaceholderScreen {
public:
    static ServerListLayer* create();

    // Shows the servers of the array by district (none without one).
    void UpdateServerList(eng::Array* servers);

protected:
    friend class kxPlaceholderScreen;
    ServerListLayer() : kxPlaceholderScreen("ServerListLayer") {}
};

class ServerListLayerLoader : public kxScreenLoader<ServerListLayer, ServerListLayerLoader> {};
