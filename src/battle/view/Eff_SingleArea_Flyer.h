#pragma once
// Flyer type 5: an effect on one target, on the battle map's middle layer:
// the caster's current target for a skill aimed at the other side (`target`
// not 0), the caster itself otherwise. Its frame event deals the skill's
// damage and inserts its buffs.
#include "battle/view/EffObject.h"

namespace eng {
class Array;
}

class Eff_SingleArea_Flyer : public EffObject {
public:
    Eff_SingleArea_Flyer();
    ~Eff_SingleArea_Flyer() override;

    void Execute() override;
    void PauseAni() override;
    void ResumeAni() override;
    // Finished; the armatures go; the caster leaves the ultimate list while
    // an ultimate plays, whatever the skill's type.
    void StopAni() override;
    void SetEffPosOnTarget(eng::Armature* armature, ai::Actor* target);
    void CallFuncEvent(eng::Bone* bone, const std::string& event, float eventTime, float currentTime);
    void EndCallFuncEvent(eng::Armature* armature, eng::MovementEventType type, const std::string& movement);

    eng::Array* GetArmatures() const { return m_armatures; }

private:
    void DropArmatures();

    eng::Array* m_armatures;  // retained
};
