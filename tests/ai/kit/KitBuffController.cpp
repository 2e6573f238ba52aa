/*
 * Answers buff questions from one map keyed by kind, so a second buff of a kind replaces the
 * first; InsertBuff fills it from the skill's record, and it stays filled until RemoveBuff or
 * CleanBuff.
 */
#include "ai/kit/KitBuffController.h"

#include "ai/Actor.h"
#include "ai/BattleHost.h"
#include "ai/BuffKind.h"
#include "ai/Buff_Param_Object.h"

namespace battlekit {

KitBuffController* KitBuffController::Of(const ai::Actor* actor) {
    return actor ? dynamic_cast<KitBuffController*>(actor->GetBuffController()) : nullptr;
}

bool KitBuffController::InsertBuff(int skillId, ai::Actor* caster) {
    // Written down before the checks, so a refused call is listed too; a null caster is listed as
    // uid 0.
    insertions_.emplace_back(skillId, caster ? caster->GetUid() : 0);
    if (refuse) return false;
    const ai::SkillRecord* record = ai::BattleHost::Get()->GetSkillMapTable(skillId);
    if (!record || record->state < 1 || record->state > 17) return false;
    // The value is 0, so a shield inserted this way answers 0; Hold can give it another
    // percentage.
    held_[record->state] = Held{skillId, 0};
    return true;
}

bool KitBuffController::ExcuteBuff(Buff_Param_Object* param, int kind) {
    auto it = held_.find(kind);
    if (it == held_.end()) return false;
    if (param && kind == ai::kBuffShield) param->value = it->second.value;
    if (param) param->result = true;
    return true;
}

bool KitBuffController::IsBuffExitForSkillid(int skillId) const {
    for (const auto& entry : held_) {
        if (entry.second.skillId == skillId) return true;
    }
    return false;
}

}  // namespace battlekit
