#pragma once
// The main-scene facade.

namespace eng {
class Node;
}

class kxMainSys {
public:
    static constexpr const char* kHomeLayout = "data/ccb/jichuxitong/zhujiemian.ccbi";

    // Opens the home screen.
    static eng::Node* CreateUI();
    // Sends the timed stamina-recovery request with the server time (the player's timer).
    static void OnRequestRecoverTili(int serverTime);
};
