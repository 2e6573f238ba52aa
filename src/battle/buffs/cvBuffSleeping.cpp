/*
 * Counts down like the other timed kinds, but a strike can cut it short.
 */
#include "battle/buffs/cvBuffSleeping.h"

#include "ai/Buff_Param_Object.h"

cvBuffSleeping* cvBuffSleeping::create(cvBuffController* controller, int skillId) {
    return Make(new cvBuffSleeping(controller), skillId);
}

bool cvBuffSleeping::init(int skillId) {
    if (!cvBuffObject::init(skillId)) return false;
    RunBuffAni();
    return true;
}

bool cvBuffSleeping::Excute(Buff_Param_Object* param) {
    if (!param || param->code != 2) return false;
    // Zeroing the counter leaves the removal to the next CountDown, not to the middle of this
    // question.
    if (param->flag) m_counter = 0;
    return true;
}

void cvBuffSleeping::UpdateBuff(float ms) { CountDown(ms); }

bool cvBuffSleeping::UpdateBuffState() { return RoundStep(); }
