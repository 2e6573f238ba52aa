/*
 * Holds no numbers of its own: the buff matters by being present, so a question changes nothing
 * and just reports whether a parameter was given.
 */
#include "battle/buffs/cvBuffPierce.h"


cvBuffPierce* cvBuffPierce::create(cvBuffController* controller, int skillId) {
    return Make(new cvBuffPierce(controller), skillId);
}

bool cvBuffPierce::init(int skillId) {
    if (!cvBuffObject::init(skillId)) return false;
    RunBuffAni();
    return true;
}

bool cvBuffPierce::Excute(Buff_Param_Object* param) { return param != nullptr; }

void cvBuffPierce::UpdateBuff(float ms) { CountDown(ms); }

bool cvBuffPierce::UpdateBuffState() { return RoundStep(); }
