#pragma once
// A player actor (kind 4), steered by touch: mana pays for its skills, it has
// combo, dodge and rise skills, and a dead player stays on the field to rise.
#include <vector>

#include "ai/Actor.h"

namespace ai {

class Player : public Actor {
public:
    explicit Player(int uid) : Actor(uid, kObjectPlayer) {}

    bool IsCanSaveTheLife() override { return true; }
    bool IsEnoughManaDoCastingSkill(const Skill* skill) override;
    void TheCostOfTheSkillWillBeDeductedFromResidualMana(const Skill* skill) override;
    // The base rule, but never against a monster of category 3.
    bool IsCanBeTakeTheOffensiveForTarget(const Actor* target) const override;

    int GetComboSkillSize() const { return static_cast<int>(comboSkills_.size()); }
    Skill* GetComboSkillByIndex(int i) const;
    Skill* GetOpeningComboSkill() const { return GetComboSkillByIndex(0); }
    bool IsComboSkill(int id) const;
    bool IsEndOfTheComboSkill(int id) const;
    bool IsOngoingComboAttack() const;
    // After a finished attack with a combo skill that is not the last, the
    // next combo skill; otherwise null.
    Skill* GetNextComboSkill() const;

    std::vector<int>& ComboSkills() { return comboSkills_; }
    int GetDodgeSkillId() const { return dodgeSkillId_; }
    void SetDodgeSkillId(int id) { dodgeSkillId_ = id; }
    int GetRiseSkillId() const { return riseSkillId_; }
    void SetRiseSkillId(int id) { riseSkillId_ = id; }

private:
    std::vector<int> comboSkills_;
    int dodgeSkillId_ = 0;
    int riseSkillId_ = 0;
};

}  // namespace ai
