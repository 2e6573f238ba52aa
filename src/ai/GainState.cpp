/*
 * Lends the owner a buff built from the bonus id, then deletes it; without an owner nothing
 * happens.
 */
#include "ai/GainState.h"

#include "ai/Actor.h"
#include "ai/Buff.h"

namespace ai {

bool GainState::Immediate() {
    Actor* owner = GetOwner();
    if (!owner) return true;
    if (Buff* prototype = Buff::CreateWithCarrier(bonusId_, owner)) {
        owner->AcceptedTheBuffEnveloped(prototype);
        delete prototype;
    }
    return true;
}

}  // namespace ai
