#pragma once
// Flyer type 4: a sweep that hits what it touches. Its effect plays in the
// container under the caster's handle node; every 1/60 s it looks where the
// display of its bone "main_bone" is, and each living target whose handle
// node lies within 50 pixels of it (in world x) gets the skill's buffs and
// damage, once per flight.
#include <set>

#include "battle/view/EffObject.h"

class EffTouchFlyer : public EffObject {
public:
    static constexpr float kTouchDistance = 50.0f;

    EffTouchFlyer() = default;
    ~EffTouchFlyer() override;

    void Execute() override;
    void PauseAni() override;
    void ResumeAni() override;
    void StopAni() override;
    void CheckIfHitMonsters();
    // Whether the target's sprite is in the hit record.
    bool IsTargetActorAlreadyHitted(const ai::Actor* actor) const;
    void EndCallFuncEvent(eng::Armature* armature, eng::MovementEventType type, const std::string& movement);
    bool CheskHitTarget() const { return false; }

    eng::Armature* GetArmature() const { return m_armature; }

protected:
    void Expire() override;

private:
    void DropArmature();

    bool m_hit = false;
    eng::Armature* m_armature = nullptr;  // retained
    std::set<int> m_hitRecord;           // the sprite actor ids already hit
};
