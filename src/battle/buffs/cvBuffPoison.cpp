/*
 * Cancels an amount by overwriting it in the caller's parameter, so the caller has to read
 * `amount` back after asking; the countdown ends the effect.
 */
#include "battle/buffs/cvBuffPoison.h"

#include "ai/Buff_Param_Object.h"

cvBuffPoison* cvBuffPoison::create(cvBuffController* controller, int skillId) {
    return Make(new cvBuffPoison(controller), skillId);
}

bool cvBuffPoison::init(int skillId) {
    if (!cvBuffObject::init(skillId)) return false;
    RunBuffAni();
    return true;
}

bool cvBuffPoison::Excute(Buff_Param_Object* param) {
    if (param) param->amount = 0;
    return param != nullptr;
}

void cvBuffPoison::UpdateBuff(float ms) { CountDown(ms); }

bool cvBuffPoison::UpdateBuffState() { return RoundStep(); }
