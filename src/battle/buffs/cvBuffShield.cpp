/*
 * Reads one percentage from the skill at init and hands it out when asked; the caller does the
 * absorbing.
 */
#include "battle/buffs/cvBuffShield.h"

#include "ai/Buff_Param_Object.h"
#include "base/table/SkillTable_s.h"

cvBuffShield* cvBuffShield::create(cvBuffController* controller, int skillId) {
    return Make(new cvBuffShield(controller), skillId);
}

bool cvBuffShield::init(int skillId) {
    if (!cvBuffObject::init(skillId)) return false;
    for (const std::vector<int>& entry : Entries(Record()->add)) {
        // No break here, so a later match wins: "102,20;102,35" leaves 35.
        if (entry.size() >= 2 && entry[0] == 102) m_percentage = entry[1];
    }
    RunBuffAni();
    return true;
}

bool cvBuffShield::Excute(Buff_Param_Object* param) {
    if (!param) return false;
    param->value = m_percentage;
    return true;
}

void cvBuffShield::UpdateBuff(float ms) { CountDown(ms); }
