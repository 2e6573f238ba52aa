#pragma once
// Counter-attack (kind 16): lasts 10000 ms and shows the armature "buff0010".
// When the actor is struck, the attacker (the parameter's `actor`) loses
// `amount` health, shown in yellow, and `result` is set.
#include "battle/buffs/cvBuffObject.h"

class cvBuffCounterAttack : public cvBuffObject {
public:
    static cvBuffCounterAttack* create(cvBuffController* controller, int skillId);
    bool Excute(Buff_Param_Object* param) override;
    void UpdateBuff(float ms) override;
    bool UpdateBuffState() override;

protected:
    bool init(int skillId) override;

private:
    explicit cvBuffCounterAttack(cvBuffController* controller) : cvBuffObject(controller, BUFF_COUNTER_ATTACK) {}
};
