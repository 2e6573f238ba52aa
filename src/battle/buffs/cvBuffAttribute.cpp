/*
 * Turns the skill's table text into property bonuses at start. The base class records them and
 * takes them back on dismissal.
 */
#include "battle/buffs/cvBuffAttribute.h"

#include "ai/Buff_Param_Object.h"
#include "base/table/SkillTable_s.h"

cvBuffAttribute* cvBuffAttribute::create(cvBuffController* controller, int skillId) {
    return Make(new cvBuffAttribute(controller), skillId);
}

bool cvBuffAttribute::init(int skillId) {
    if (!cvBuffObject::init(skillId)) return false;
    // "1,50;2,30" adds 50 to attribute 1 and 30 to attribute 2. This happens before the controller
    // accepts the buff, so a refusal must dismiss it.
    for (const std::vector<int>& entry : Entries(Record()->add)) {
        if (entry.size() >= 2) AddBonus(entry[0], entry[1]);
    }
    RunBuffAni();
    return true;
}

bool cvBuffAttribute::Excute(Buff_Param_Object* param) {
    if (!param) return false;
    param->amount = AttributeChange(param->value);
    return true;
}

void cvBuffAttribute::UpdateBuff(float ms) { CountDown(ms); }

bool cvBuffAttribute::UpdateBuffState() { return RoundStep(); }
