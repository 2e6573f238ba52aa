#pragma once
// Weaken (kind 6): its `del` entries (attribute, amount) lower the actor's
// extra properties until it goes. Asked, `amount` becomes the change kept for
// the attribute in `value`.
#include "battle/buffs/cvBuffObject.h"

class cvBuffWeaken : public cvBuffObject {
public:
    static cvBuffWeaken* create(cvBuffController* controller, int skillId);
    bool Excute(Buff_Param_Object* param) override;
    void UpdateBuff(float ms) override;
    bool UpdateBuffState() override;

protected:
    bool init(int skillId) override;

private:
    explicit cvBuffWeaken(cvBuffController* controller) : cvBuffObject(controller, BUFF_WEAKEN) {}
};
