#pragma once
// Poison (kind 8): blocks heals while it lasts. Asked, `amount` becomes 0.
#include "battle/buffs/cvBuffObject.h"

class cvBuffPoison : public cvBuffObject {
public:
    static cvBuffPoison* create(cvBuffController* controller, int skillId);
    bool Excute(Buff_Param_Object* param) override;
    void UpdateBuff(float ms) override;
    bool UpdateBuffState() override;

protected:
    bool init(int skillId) override;

private:
    explicit cvBuffPoison(cvBuffController* controller) : cvBuffObject(controller, BUFF_POISON) {}
};
