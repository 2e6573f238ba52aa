#pragma once
// Pierce (kind 9): the actor's hits are not parried (the damage rules ask
// whether it is held). Asked, it does nothing.
#include "battle/buffs/cvBuffObject.h"

class cvBuffPierce : public cvBuffObject {
public:
    static cvBuffPierce* create(cvBuffController* controller, int skillId);
    bool Excute(Buff_Param_Object* param) override;
    void UpdateBuff(float ms) override;
    bool UpdateBuffState() override;

protected:
    bool init(int skillId) override;

private:
    explicit cvBuffPierce(cvBuffController* controller) : cvBuffObject(controller, BUFF_PIERCE) {}
};
