/*
 * Adds the player's mana payment and combo chain to the actor rules. The chain is an ordered list
 * of skill ids, and the player's place in it is not stored but read from the skill of the current
 * attack state.
 */
#include "ai/Player.h"

#include <algorithm>

#include "ai/AttackState.h"
#include "ai/Monster.h"
#include "ai/Skill.h"

namespace ai {

// A null skill costs nothing, so it passes.
bool Player::IsEnoughManaDoCastingSkill(const Skill* skill) { return !skill || GetMana() >= skill->GetManaCost(); }

void Player::TheCostOfTheSkillWillBeDeductedFromResidualMana(const Skill* skill) {
    if (!skill) return;
    // Clamped so that a cost above the remaining mana leaves 0, not a negative amount.
    SetMana(std::max(0, GetMana() - skill->GetManaCost()));
}

bool Player::IsCanBeTakeTheOffensiveForTarget(const Actor* target) const {
    if (!Actor::IsCanBeTakeTheOffensiveForTarget(target)) return false;
    const Monster* monster = dynamic_cast<const Monster*>(target);
    return !(monster && monster->GetCategory() == 3);
}

Skill* Player::GetComboSkillByIndex(int i) const {
    if (i < 0 || i >= static_cast<int>(comboSkills_.size())) return nullptr;
    return GetSkillById(comboSkills_[static_cast<size_t>(i)]);
}

bool Player::IsComboSkill(int id) const {
    return std::find(comboSkills_.begin(), comboSkills_.end(), id) != comboSkills_.end();
}

bool Player::IsEndOfTheComboSkill(int id) const { return !comboSkills_.empty() && comboSkills_.back() == id; }

bool Player::IsOngoingComboAttack() const {
    if (!CheckCurrentState(kStateAttack)) return false;
    const AttackState* attack = dynamic_cast<const AttackState*>(GetCurrentState());
    return attack && attack->GetSkill() && IsComboSkill(attack->GetSkill()->GetUid());
}

Skill* Player::GetNextComboSkill() const {
    // The attack must still be the current state yet already finished, so a follow-up cannot cut
    // it short.
    if (!CheckCurrentState(kStateAttack) || !IsStateFinished()) return nullptr;
    const AttackState* attack = dynamic_cast<const AttackState*>(GetCurrentState());
    if (!attack || !attack->GetSkill()) return nullptr;
    int id = attack->GetSkill()->GetUid();
    auto it = std::find(comboSkills_.begin(), comboSkills_.end(), id);
    // With a chain of 11, 12, 13, an attack with 12 leads to 13, while 13 or an id outside the
    // chain leads to null.
    if (it == comboSkills_.end() || it + 1 == comboSkills_.end()) return nullptr;
    return GetSkillById(*(it + 1));
}

}  // namespace ai
