#pragma once
// One reward unit of a task. It keeps nothing of the framework's reward
// message it is read from.
#include "engine/Ref.h"

namespace solvane {
class RewardUnit;
}

class kxTaskBonus : public eng::Ref {
public:
    // A new autoreleased reward unit.
    static kxTaskBonus* Create();

    // Reads nothing of the reward unit. Always true.
    bool FromBasicMessage(const solvane::RewardUnit& unit);

protected:
    kxTaskBonus() = default;
};
