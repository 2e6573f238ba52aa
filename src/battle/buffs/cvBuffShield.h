#pragma once
// Shield (kind 12): absorbs a percentage of every hit, the second integer of
// the last `add` entry whose first integer is 102 (0 without one). Asked,
// `value` becomes the percentage.
#include "battle/buffs/cvBuffObject.h"

class cvBuffShield : public cvBuffObject {
public:
    static cvBuffShield* create(cvBuffController* controller, int skillId);
    bool Excute(Buff_Param_Object* param) override;
    void UpdateBuff(float ms) override;
    int GetPercentage() const { return m_percentage; }

protected:
    bool init(int skillId) override;

private:
    explicit cvBuffShield(cvBuffController* controller) : cvBuffObject(controller, BUFF_SHIELD) {}
    int m_percentage = 0;
};
