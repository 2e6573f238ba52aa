#pragma once
// Flyer type 2: an effect on every target of the skill. One armature plays
// on the battle map's middle layer at each living target; each armature's
// frame event deals its own target's damage once (the skill's buffs are
// inserted on the first one), and the flyer counts as finished when the
// first armature ends.
#include <map>
#include <vector>

#include "battle/view/EffObject.h"

namespace eng {
class Array;
}

class EffTargetFlyer : public EffObject {
public:
    EffTargetFlyer();
    ~EffTargetFlyer() override;

    void Execute() override;
    void PauseAni() override;
    void ResumeAni() override;
    void StopAni() override;
    // Puts the armature on the middle layer at the target, one above the
    // target's handle node; without the target's sprite (or a map) the flyer
    // is finished and the armature goes.
    void SetEffPosOnTarget(eng::Armature* armature, ai::Actor* target);
    void CallFuncEvent(eng::Bone* bone, const std::string& event, float eventTime, float currentTime);
    void EndCallFuncEvent(eng::Armature* armature, eng::MovementEventType type, const std::string& movement);

    eng::Array* GetArmatures() const { return m_armatures; }
    int GetTargetCount() const { return m_targetCount; }
    int GetEndedCount() const { return m_endedCount; }

private:
    void DropArmatures();

    eng::Array* m_armatures;  // retained
    int m_targetCount = 0;
    int m_endedCount = 0;
    std::vector<ai::Actor*> m_targets;
    std::map<const eng::Armature*, ai::Actor*> m_targetOf;
    bool m_buffsInserted = false;
};
