#pragma once
// Attribute (kind 11): its `add` entries (attribute, amount) raise the actor's
// extra properties until it goes. Asked, `amount` becomes the change kept for
// the attribute in `value`.
#include "battle/buffs/cvBuffObject.h"

class cvBuffAttribute : public cvBuffObject {
public:
    static cvBuffAttribute* create(cvBuffController* controller, int skillId);
    bool Excute(Buff_Param_Object* param) override;
    void UpdateBuff(float ms) override;
    bool UpdateBuffState() override;

protected:
    bool init(int skillId) override;

private:
    explicit cvBuffAttribute(cvBuffController* controller) : cvBuffObject(controller, BUFF_ATTRIBUTE) {}
};
