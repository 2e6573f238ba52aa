#pragma once
// Transform (kind 17): the actor takes another shape for as long as the
// battle lasts (999999999 ms). Its `add` entries of exactly two integers
// (attribute, amount; a later entry of an attribute replaces an earlier one)
// are added to the actor's extra properties; the effect armature of the
// skill's `ani` replaces the sprite's child with tag 50 and plays "buff", and
// the battle actor's transform count goes up. When it goes, the amounts are
// taken back, the armature is removed and the transform count is 0 again.
#include <map>

#include "battle/buffs/cvBuffObject.h"

class cvBuffTransForm : public cvBuffObject {
public:
    static constexpr int kArmatureTag = 50;

    static cvBuffTransForm* create(cvBuffController* controller, int skillId);
    ~cvBuffTransForm() override;
    bool Excute(Buff_Param_Object* param) override;
    void UpdateBuff(float ms) override;
    void RunBuffAni() override;
    void StopBuffAni() override;
    void Dismiss() override;

protected:
    bool init(int skillId) override;

private:
    explicit cvBuffTransForm(cvBuffController* controller) : cvBuffObject(controller, BUFF_TRANSFORM) {}

    std::map<int, int> m_bonuses;
    bool m_applied = false;
    bool m_dismissed = false;
};
