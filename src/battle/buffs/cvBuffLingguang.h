#pragma once
// Lingguang (kind 15): adds a bonus to the actor's heals, the second integer
// of the last `add` entry whose first integer is 103 (0 without one). Asked,
// `value` becomes the bonus; false without a parameter.
#include "battle/buffs/cvBuffObject.h"

class cvBuffLingguang : public cvBuffObject {
public:
    static cvBuffLingguang* create(cvBuffController* controller, int skillId);
    bool Excute(Buff_Param_Object* param) override;
    void UpdateBuff(float ms) override;
    bool UpdateBuffState() override;
    int GetBonus() const { return m_bonus; }

protected:
    bool init(int skillId) override;

private:
    explicit cvBuffLingguang(cvBuffController* controller) : cvBuffObject(controller, BUFF_LINGGUANG) {}
    int m_bonus = 0;
};
