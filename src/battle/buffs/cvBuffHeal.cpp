/*
 * Computes and applies heals, at most one for a given round tag. Entry or ExcuteBuff triggers the
 * step, which reads the rate from the skill, asks the controller for a bonus, changes health and
 * then uses up one count.
 */
#include "battle/buffs/cvBuffHeal.h"

#include <vector>

#include "ai/Buff_Param_Object.h"
#include "ai/Monster.h"
#include "base/table/SkillTable_s.h"
#include "base/table/StringParsing.h"
#include "battle/buffs/cvBuffController.h"
#include "state/entity/kxActor.h"

namespace {

// A null actor or one that is not a Monster counts as 0.
int skillAttackOf(const ai::Actor* actor) {
    const ai::Monster* monster = dynamic_cast<const ai::Monster*>(actor);
    return monster ? monster->GetCombat().skillAttack : 0;
}

int skillDefenceOf(const ai::Actor* actor) {
    const ai::Monster* monster = dynamic_cast<const ai::Monster*>(actor);
    return monster ? monster->GetCombat().skillDefence : 0;
}

}  // namespace

cvBuffHeal* cvBuffHeal::create(cvBuffController* controller, int skillId, ai::Actor* caster) {
    cvBuffHeal* heal = new cvBuffHeal(controller);
    heal->m_caster = caster;
    return Make(heal, skillId);
}

bool cvBuffHeal::init(int skillId) { return cvBuffObject::init(skillId); }

void cvBuffHeal::EnterBuff() {
    // Only a heal of count 0 heals at once (and then goes); a heal with a
    // count waits for its heal step.
    if (m_counter <= 0) Excute(nullptr);
}

bool cvBuffHeal::Excute(Buff_Param_Object*) {
    int tag = RoundTag();
    if (m_hasRoundTag && tag == m_roundTag) return false;
    ai::Actor* actor = GetActor();
    if (!actor || actor->IsAlreadyDead()) return false;

    float rate = 0.0f;
    const std::string& add = Record()->add;
    if (add != "0") {
        std::vector<int> numbers;
        std::string flat = add;
        // Entries are flattened and the first two numbers decide: "1,500;2,30" gives a rate of
        // 0.5.
        for (char& c : flat) {
            if (c == ';') c = ',';
        }
        StringToIntVec(flat, ',', numbers);
        if (numbers.size() < 2) return false;
        if (numbers[0] == 1) rate = static_cast<float>(numbers[1]) / 1000.0f;
    }
    Buff_Param_Object bonus;
    bonus.code = 6;
    if (m_controller) m_controller->ExcuteBuff(&bonus, BUFF_LINGGUANG);
    // Integer division comes first, then truncation after the rate: attack 1000 and defence 300
    // give 625, a rate of 0.5 gives 312, and a bonus of 20 makes 332.
    int base = skillAttackOf(m_caster) * 500 / (skillDefenceOf(actor) + 500);
    int amount = static_cast<int>(static_cast<float>(base) * rate) + bonus.value;
    actor->changed_residual_health(amount);
    if (kxActor* sprite = Sprite()) sprite->PlayFlowBloodAnimation(-amount, 0, FLOW_BLOOD_HEAL);

    // Recorded after the heal, so the early returns above use up neither the round nor the count.
    m_roundTag = tag;
    m_hasRoundTag = true;
    int before = m_counter--;
    // A count of 3 allows three heals. The last one returns false although it healed.
    if (before <= 1) {
        RemoveSelf();
        return false;
    }
    return true;
}
