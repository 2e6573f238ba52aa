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
};
