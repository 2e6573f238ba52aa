#pragma once
// Anti-control (kind 13): on entering it removes petrifaction, sleeping and
// silence, and blocks them while it lasts. Asked, `amount` becomes 0.
#include "battle/buffs/cvBuffObject.h"

class cvBuffAntictrl : public cvBuffObject {
public:
    static cvBuffAntictrl* create(cvBuffController* controller, int skillId);
    bool Excute(Buff_Param_Object* param) override;
    void UpdateBuff(float ms) override;
    bool UpdateBuffState() override;
    void EnterBuff() override;

protected:
    bool init(int skillId) override;

private:
    explicit cvBuffAntictrl(cvBuffController* controller) : cvBuffObject(controller, BUFF_ANTICTRL) {}
};
