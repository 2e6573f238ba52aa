#pragma once
// Armour (kind 14): on entering it removes fear, bleed and poison, and blocks
// them while it lasts. Asked, `amount` becomes 0.
#include "battle/buffs/cvBuffObject.h"

class cvBuffArmour : public cvBuffObject {
public:
    static cvBuffArmour* create(cvBuffController* controller, int skillId);
    bool Excute(Buff_Param_Object* param) override;
    void UpdateBuff(float ms) override;
    bool UpdateBuffState() override;
    void EnterBuff() override;

protected:
    bool init(int skillId) override;

private:
    explicit cvBuffArmour(cvBuffController* controller) : cvBuffObject(controller, BUFF_ARMOUR) {}
};
