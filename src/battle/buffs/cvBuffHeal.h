#pragma once
// Heal (kind 10): heals the actor by its caster's skill attack. The heal
// step runs at most once per round tag of the battle (the first always
// passes): the amount is (caster's skill attack x 500 / (actor's skill
// defence + 500)) x rate + the actor's lingguang bonus, where the rate is the
// second `add` integer / 1000 when the first is 1 (0 otherwise); the number
// is shown in green. It has no armature.
//
// Its count is the skill's `round`, less one per heal. A heal of count 0
// heals once when it enters and removes itself; one with a count does not
// heal on entry and has no count-down of its own: it stays until it is
// replaced, cleared or removed, healing only when its heal step is asked. A
// heal whose count was 1 or less when it healed removes itself at once.
#include "battle/buffs/cvBuffObject.h"

class cvBuffHeal : public cvBuffObject {
public:
    static cvBuffHeal* create(cvBuffController* controller, int skillId, ai::Actor* caster);
    // The heal step (a parameter is not needed).
    bool Excute(Buff_Param_Object* param) override;
    bool UpdateBuffState() override { return true; }
    void EnterBuff() override;

protected:
    bool init(int skillId) override;

private:
    explicit cvBuffHeal(cvBuffController* controller) : cvBuffObject(controller, BUFF_HEAL) {}
};
