#include "battle/ai/NoneState.h"

#include "battle/ai/Actor.h"
#include "battle/ai/DieState.h"
#include "battle/ai/StandState.h"

namespace ai {

int NoneState::Execute(int ms) {
    (void)ms;
    Actor* owner = GetOwner();
    if (!owner) return 0;
    if (owner->IsAlreadyDead()) {
        // Lasts as long as the die order's state, so the dead actor finishes
        // dying and is taken off the field.
        owner->ChangedState(new DieState(nullptr, DieState::kOrderDurationMs));
    } else if (owner->IsAvailableSoldier()) {
        owner->ChangedState(new StandState(0));
    }
    return 1;
}

}  // namespace ai
