/*
 * Takes health from the actor at a fixed period while the base count-down keeps the buff alive.
 */
#include "battle/buffs/cvBuffBleed.h"

#include "ai/Actor.h"
#include "ai/Buff_Param_Object.h"
#include "base/table/SkillTable_s.h"
#include "state/entity/kxActor.h"

cvBuffBleed* cvBuffBleed::create(cvBuffController* controller, int skillId) {
    return Make(new cvBuffBleed(controller), skillId);
}

namespace {
constexpr float kBleedPeriodMs = 3000.0f;
}

bool cvBuffBleed::init(int skillId) {
    if (!cvBuffObject::init(skillId)) return false;
    for (const std::vector<int>& entry : Entries(Record()->del)) {
        if (entry.size() >= 2 && entry[0] == 1) {
            m_damage = entry[1];
            break;
        }
    }
    RunBuffAni();
    return true;
}

bool cvBuffBleed::Excute(Buff_Param_Object* param) { return param != nullptr; }

void cvBuffBleed::UpdateBuff(float ms) {
    // False means the buff has just removed itself, so no further damage may follow.
    if (!CountDown(ms)) return;
    m_elapsed += ms;
    if (m_elapsed <= kBleedPeriodMs) return;
    // The remainder is carried over: 3016 ms elapsed leaves 16 for the next period. One call deals
    // damage at most once, however long the step.
    m_elapsed -= kBleedPeriodMs;
    if (ai::Actor* actor = GetActor()) actor->changed_residual_health(-m_damage);
    if (kxActor* sprite = Sprite()) sprite->PlayFlowBloodAnimation(-m_damage, 0, FLOW_BLOOD_SKILL);
}
