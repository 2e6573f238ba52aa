#pragma once
// Dying: on its first step the actor's model buffs go and the anger gauge
// gains 50; once the duration has passed the actor is dead. A die state made
// without a duration lasts as long as a die order's, so that every dying actor
// finishes dying and leaves the field.
#include "ai/State.h"

namespace ai {

class Skill;

class DieState : public State {
public:
    // The duration of the die state of a die order.
    static constexpr int kOrderDurationMs = 800;

    DieState(Skill* skill, int durationMs)
        : State(kStateDie), skill_(skill), duration_(durationMs > 0 ? durationMs : kOrderDurationMs) {}

    int Execute(int ms) override;
    // Starts again (the duration stays).
    int Refresh(State* newer) override;

    Skill* GetSkill() const { return skill_; }
    int GetDuration() const { return duration_; }
    int GetElapsed() const { return elapsed_; }

private:
    Skill* skill_;
    int duration_;
    int elapsed_ = 0;
};

}  // namespace ai
