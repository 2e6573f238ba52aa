/*
 * Applies both attribute lists once, during init, and leaves giving them back to the base class's
 * Dismiss.
 */
#include "battle/buffs/cvBuffPetrifation.h"

#include "ai/Buff_Param_Object.h"
#include "base/table/SkillTable_s.h"

cvBuffPetrifation* cvBuffPetrifation::create(cvBuffController* controller, int skillId) {
    return Make(new cvBuffPetrifation(controller), skillId);
}

bool cvBuffPetrifation::init(int skillId) {
    if (!cvBuffObject::init(skillId)) return false;
    // Keeps the round the buff began in, so RoundStep can tell when the round has changed.
    m_roundTag = RoundTag();
    m_hasRoundTag = true;
    for (const std::vector<int>& entry : Entries(Record()->add)) {
        // For "9,3,20" attribute 3 gains 20; an entry shorter than three integers is skipped.
        if (entry.size() >= 3) AddBonus(entry[1], entry[2]);
    }
    for (const std::vector<int>& entry : Entries(Record()->del)) {
        if (entry.size() >= 3) AddPenalty(entry[1], entry[2]);
    }
    RunBuffAni();
    return true;
}

bool cvBuffPetrifation::Excute(Buff_Param_Object* param) {
    if (param) param->result = true;
    return param != nullptr;
}

void cvBuffPetrifation::UpdateBuff(float ms) { CountDown(ms); }

bool cvBuffPetrifation::UpdateBuffState() { return RoundStep(); }
