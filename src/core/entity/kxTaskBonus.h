#pragma once
// One reward unit of a task. It keeps nothing of the framework's reward
// message it is read from.
#include "engine/Ref.h"

class kxTaskBonus : public eng::Ref {
public:
    // A new autoreleased reward unit.
    static kxTaskBonus* Create();

protected:
    kxTaskBonus() = default;
};
