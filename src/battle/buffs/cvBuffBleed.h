#pragma once
// Bleed (kind 5): every 3000 ms of its life the actor loses the bleed damage,
// the second integer of the first `del` entry whose first integer is 1 (0
// without one), shown in red.
#include "battle/buffs/cvBuffObject.h"

class cvBuffBleed : public cvBuffObject {
public:
    static cvBuffBleed* create(cvBuffController* controller, int skillId);
    bool Excute(Buff_Param_Object* param) override;
    void UpdateBuff(float ms) override;
    int GetDamage() const { return m_damage; }

protected:
    bool init(int skillId) override;

private:
    explicit cvBuffBleed(cvBuffController* controller) : cvBuffObject(controller, BUFF_BLEED) {}
    int m_damage = 0;
    float m_elapsed = 0.0f;
};
