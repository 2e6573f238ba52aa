#pragma once
// Petrifaction (kind 2): the actor stands still. Its `add` entries (x,
// attribute, amount) raise and its `del` entries lower the actor's extra
// properties until it goes. Asked, it sets `result`.
#include "battle/buffs/cvBuffObject.h"

class cvBuffPetrifation : public cvBuffObject {
public:
    static cvBuffPetrifation* create(cvBuffController* controller, int skillId);
    bool Excute(Buff_Param_Object* param) override;
    void UpdateBuff(float ms) override;
    bool UpdateBuffState() override;

protected:
    bool init(int skillId) override;

private:
    explicit cvBuffPetrifation(cvBuffController* controller) : cvBuffObject(controller, BUFF_PETRIFATION) {}
};
