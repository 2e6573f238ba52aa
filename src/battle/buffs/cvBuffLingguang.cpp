/*
 * Holds a flat heal bonus read from the skill at start, which the heal buff fetches through the
 * controller.
 */
#include "battle/buffs/cvBuffLingguang.h"

#include "ai/Buff_Param_Object.h"
#include "base/table/SkillTable_s.h"

cvBuffLingguang* cvBuffLingguang::create(cvBuffController* controller, int skillId) {
    return Make(new cvBuffLingguang(controller), skillId);
}

bool cvBuffLingguang::init(int skillId) {
    if (!cvBuffObject::init(skillId)) return false;
    for (const std::vector<int>& entry : Entries(Record()->add)) {
        // There is no break, so a later match wins: "103,20;103,35" leaves 35.
        if (entry.size() >= 2 && entry[0] == 103) m_bonus = entry[1];
    }
    RunBuffAni();
    return true;
}

bool cvBuffLingguang::Excute(Buff_Param_Object* param) {
    if (!param) return false;
    param->value = m_bonus;
    return true;
}

void cvBuffLingguang::UpdateBuff(float ms) { CountDown(ms); }

bool cvBuffLingguang::UpdateBuffState() { return RoundStep(); }
