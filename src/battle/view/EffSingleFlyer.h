#pragma once
// Flyer type 1: a burst at the caster. Its effect plays in the container
// under the caster's handle node; its frame event deals the skill's damage
// and its end inserts the skill's buffs (and deals the damage when no frame
// event did).
#include "battle/view/EffObject.h"

class EffSingleFlyer : public EffObject {
public:
    EffSingleFlyer() = default;
    ~EffSingleFlyer() override;

    void Execute() override;
    void PauseAni() override;
    void ResumeAni() override;
    // Finished; the armature goes; an ultimate's caster leaves the ultimate list.
    void StopAni() override;
    void CallFuncEvent(eng::Bone* bone, const std::string& event, float eventTime, float currentTime);
    void EndCallFuncEvent(eng::Armature* armature, eng::MovementEventType type, const std::string& movement);
    // Always false; nothing calls it.
    bool CheskHitTarget() const { return false; }
    bool IsHit() const { return m_hit; }
    eng::Armature* GetArmature() const { return m_armature; }

protected:
    // The end of the flight, as the armature's end would be.
    void Expire() override;

private:
    void End();
    void DropArmature();

    bool m_hit = false;
    eng::Armature* m_armature = nullptr;  // retained
};
