#pragma once
// Silence (kind 1): the actor casts only its normal attack. Asked, it sets
// `result`.
#include "battle/buffs/cvBuffObject.h"

class cvBuffSilence : public cvBuffObject {
public:
    static cvBuffSilence* create(cvBuffController* controller, int skillId);
    bool Excute(Buff_Param_Object* param) override;
    void UpdateBuff(float ms) override;
    bool UpdateBuffState() override;

protected:
    bool init(int skillId) override;

private:
    explicit cvBuffSilence(cvBuffController* controller) : cvBuffObject(controller, BUFF_SILENCE) {}
};
