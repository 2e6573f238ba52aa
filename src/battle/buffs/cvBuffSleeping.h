#pragma once
// Sleeping (kind 3): the actor does nothing until it is struck. Asked with
// `code` 2 (struck) and `flag`, its counter becomes 0, so the actor wakes at
// its next update; it answers true only for `code` 2.
#include "battle/buffs/cvBuffObject.h"

class cvBuffSleeping : public cvBuffObject {
public:
    static cvBuffSleeping* create(cvBuffController* controller, int skillId);
    bool Excute(Buff_Param_Object* param) override;
    void UpdateBuff(float ms) override;
    bool UpdateBuffState() override;

protected:
    bool init(int skillId) override;

private:
    explicit cvBuffSleeping(cvBuffController* controller) : cvBuffObject(controller, BUFF_SLEEPING) {}
};
