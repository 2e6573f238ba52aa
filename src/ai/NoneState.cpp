/*
 * Checks for death before availability, and an owner that is neither dead nor an available soldier
 * simply stays in this state.
 */
#include "ai/NoneState.h"

#include "ai/Actor.h"
#include "ai/DieState.h"
#include "ai/StandState.h"

namespace ai {

int NoneState::Execute(int) {
    Actor* owner = GetOwner();
    if (!owner) return 0;
    if (owner->IsAlreadyDead()) {
        owner->ChangedState(new DieState(nullptr, 0));
    } else if (owner->IsAvailableSoldier()) {
        owner->ChangedState(new StandState(0));
    }
    return 1;
}

}  // namespace ai
