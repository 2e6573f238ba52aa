#pragma once
// Rising (players): health and mana come back in full on the first step; it
// lasts the rise skill's frame delays.
#include "ai/State.h"

namespace ai {

class Skill;

class RiseState : public State {
public:
    RiseState() : State(kStateRise) {}

    int Execute(int ms) override;
    int Refresh(State* newer) override;

    // Duration = the skill's total frame delay.
    void InitializeRisingStrategy(Skill* skill);
    Skill* GetSkill() const { return skill_; }
    int GetDuration() const { return duration_; }

private:
    Skill* skill_ = nullptr;
    int duration_ = 0;
    int elapsed_ = 0;
};

}  // namespace ai
