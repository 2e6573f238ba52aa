#pragma once
// Sputter (kind 7): when the actor is struck, every other friend of its lane
// loses `value` health, shown in magenta. Asked, it sets `result`.
#include "battle/buffs/cvBuffObject.h"

class cvBuffSputter : public cvBuffObject {
public:
    static cvBuffSputter* create(cvBuffController* controller, int skillId);
    bool Excute(Buff_Param_Object* param) override;
    void UpdateBuff(float ms) override;
    bool UpdateBuffState() override;

protected:
    bool init(int skillId) override;

private:
    explicit cvBuffSputter(cvBuffController* controller) : cvBuffObject(controller, BUFF_SPUTTER) {}
};
