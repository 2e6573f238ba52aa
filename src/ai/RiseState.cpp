/*
 * Revives the owner at the start and then counts time until the rise skill's frames have played;
 * without a duration it finishes on the first step.
 */
#include "ai/RiseState.h"

#include "ai/Actor.h"
#include "ai/Skill.h"

namespace ai {

void RiseState::InitializeRisingStrategy(Skill* skill) {
    // Null keeps the skill already stored, so a refresh without one reuses its duration.
    if (skill) skill_ = skill;
    duration_ = skill_ ? skill_->GetActionFramesTotalDelayTime() : 0;
    elapsed_ = 0;
}

int RiseState::Execute(int ms) {
    Actor* owner = GetOwner();
    if (IsFinished() || !owner) return 0;
    if (elapsed_ == 0) owner->GoingToResurrection();
    if (duration_ > 0) {
        elapsed_ += ms;
        if (elapsed_ >= duration_) SetFinished(true);
    } else {
        SetFinished(true);
    }
    return 1;
}

int RiseState::Refresh(State* newer) {
    RiseState* rise = dynamic_cast<RiseState*>(newer);
    InitializeRisingStrategy(rise ? rise->skill_ : nullptr);
    SetFinished(false);
    return 1;
}

}  // namespace ai
