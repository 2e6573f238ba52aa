/*
 * Counts steps up to the duration, then finishes and reports the death to the owner.
 */
#include "ai/DieState.h"

#include "ai/Actor.h"
#include "ai/BattleEngine.h"

namespace ai {

int DieState::Execute(int ms) {
    Actor* owner = GetOwner();
    if (IsFinished() || !owner) return 0;
    // Zero elapsed time marks the start, so a Refresh brings these effects round again.
    if (elapsed_ == 0) {
        owner->CleanupBuffList();
        if (BattleEngine* engine = owner->GetEngine()) engine->ChangedResidualAnger(50);
    }
    elapsed_ += ms;
    if (elapsed_ >= duration_) SetFinished(true);
    if (IsFinished()) owner->TheDeathIsComing();
    return 1;
}

int DieState::Refresh(State*) {
    elapsed_ = 0;
    SetFinished(false);
    return 1;
}

}  // namespace ai
