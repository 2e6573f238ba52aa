#pragma once
// The root of a running node tree. Window-sized, positioned by its corner.
#include "engine/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene();
};

}  // namespace eng
