/*
 * Immediate returns true even without an owner, when nothing is dropped.
 */
#include "ai/LostState.h"

#include "ai/Actor.h"

namespace ai {

bool LostState::Immediate() {
    if (Actor* owner = GetOwner()) owner->LostingTreasureUnderTheFoot(treasureId_, valueA_, key_);
    return true;
}

}  // namespace ai
