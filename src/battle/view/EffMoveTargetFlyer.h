#pragma once
// Flyer type 3: a projectile from the caster to its current target, at 800
// pixels a second along the straight line, on the battle map's middle layer.
// It arrives once it has covered the caster's distance to the target (less
// the reach of its bone "mainBone"); then the skill's damage and buffs land.
// Its bone "mainBone" turns with the flight: the angle of the line to the
// target, in degrees, negated when the caster faces right.
#include "battle/view/EffObject.h"

class EffMoveTargetFlyer : public EffObject {
public:
    static constexpr float kSpeed = 800.0f;  // pixels a second

    EffMoveTargetFlyer() = default;
    ~EffMoveTargetFlyer() override;

    void Execute() override;
    // Nothing while paused; otherwise one step of the flight.
    bool Update(int ms) override;
    void PauseAni() override;
    void ResumeAni() override;
    void StopAni() override;
    void MoveEff(int ms);
    // The arrival: the damage and the buffs of the skill.
    void AniendCallfunc();
    void CallFuncEvent(eng::Bone*, const std::string&, float, float) {}
    void EndCallFuncEvent(eng::Armature*, eng::MovementEventType, const std::string&) {}

    // The bone rotation of a step from p to t: the line's angle in degrees,
    // negated when the caster faces right; ±90 for a vertical line.
    static float BoneRotation(float px, float py, float tx, float ty, bool facingRight);

    eng::Armature* GetArmature() const { return m_armature; }
    ai::Actor* GetTarget() const { return m_target; }
    bool IsPaused() const { return m_paused; }

private:
    void DropArmature();

    eng::Armature* m_armature = nullptr;  // retained
    eng::Bone* m_bone = nullptr;          // "mainBone", owned by the armature
    bool m_paused = false;
    ai::Actor* m_target = nullptr;
};
