/*
 * Lowers attributes at init through AddPenalty, which also records them for the answers and for
 * the base class's Dismiss.
 */
#include "battle/buffs/cvBuffWeaken.h"

#include "ai/Buff_Param_Object.h"
#include "base/table/SkillTable_s.h"

cvBuffWeaken* cvBuffWeaken::create(cvBuffController* controller, int skillId) {
    return Make(new cvBuffWeaken(controller), skillId);
}

bool cvBuffWeaken::init(int skillId) {
    if (!cvBuffObject::init(skillId)) return false;
    for (const std::vector<int>& entry : Entries(Record()->del)) {
        if (entry.size() >= 2) AddPenalty(entry[0], entry[1]);
    }
    RunBuffAni();
    return true;
}

bool cvBuffWeaken::Excute(Buff_Param_Object* param) {
    if (!param) return false;
    // `value` goes in as an attribute and `amount` comes out; an attribute without an entry gives
    // 0.
    param->amount = AttributeChange(param->value);
    return true;
}

void cvBuffWeaken::UpdateBuff(float ms) { CountDown(ms); }

bool cvBuffWeaken::UpdateBuffState() { return RoundStep(); }
