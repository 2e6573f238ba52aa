/*
 * Answers through `result` while it is held and changes nothing on the actor itself.
 */
#include "battle/buffs/cvBuffSilence.h"

#include "ai/Buff_Param_Object.h"

cvBuffSilence* cvBuffSilence::create(cvBuffController* controller, int skillId) {
    return Make(new cvBuffSilence(controller), skillId);
}

bool cvBuffSilence::init(int skillId) {
    if (!cvBuffObject::init(skillId)) return false;
    RunBuffAni();
    return true;
}

bool cvBuffSilence::Excute(Buff_Param_Object* param) {
    if (param) param->result = true;
    return param != nullptr;
}

void cvBuffSilence::UpdateBuff(float ms) { CountDown(ms); }

// Rounds never end this kind; its life runs out through CountDown in UpdateBuff.
bool cvBuffSilence::UpdateBuffState() { return true; }
