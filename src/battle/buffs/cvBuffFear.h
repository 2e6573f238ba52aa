#pragma once
// Fear (kind 4): lasts 10000 ms and, on entering, removes the attribute buff.
// Asked, it sets `result`.
#include "battle/buffs/cvBuffObject.h"

class cvBuffFear : public cvBuffObject {
public:
    static cvBuffFear* create(cvBuffController* controller, int skillId);
    bool Excute(Buff_Param_Object* param) override;
    void UpdateBuff(float ms) override;
    bool UpdateBuffState() override;
    void EnterBuff() override;

protected:
    bool init(int skillId) override;

private:
    explicit cvBuffFear(cvBuffController* controller) : cvBuffObject(controller, BUFF_FEAR) {}
};
