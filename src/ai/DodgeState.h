#pragma once
// A player's dodge: an attack with the dodge skill.
#include "ai/AttackState.h"

namespace ai {

class DodgeState : public AttackState {
public:
    DodgeState() : AttackState(kStateDodge) {}
};

}  // namespace ai
