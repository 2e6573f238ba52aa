#pragma once
// A flying skill object (kind 11, uid = skill id): a projectile or area
// effect released by an attack, drawn by a client flyer (`FlyerEffect`) that
// decides when damage and buffs reach the targets. It freezes while another
// monster's ultimate plays, unless it belongs to an ultimate itself.
#include "ai/Effect.h"

namespace ai {

class Actor;
class FlyState;
class FlyerEffect;

class Aerobat : public Effect {
public:
    explicit Aerobat(int skillId);
    ~Aerobat() override;

    // A new flyer of that skill, owned by the caller, launched by `owner`.
    static Aerobat* CreateAerobat(Actor* owner, int skillId);
    // Sets the owner (and its engine) and initialises the flyer.
    void init(Actor* owner);

    // Makes the client flyer of the skill's flyer type (for a skill without
    // a record, the monster owner's normal flyer type).
    int Initialize() override;
    Object* Clone() const override;
    // Freezes or resumes the flyer, then lets it fly; its flight ends once
    // the client flyer has finished (at once without one).
    int Update(int ms) override;
    // |position.x - p.x| <= damage range.
    bool IsEffectiveGoalsWithinTheDamageRange(const Point& p) const override;

    // The client flyer starts.
    void BeganFiring();
    // Waits to be destroyed; the owner's ultimate counts as used.
    void EndOfTheFlight();
    void PauseAerobat();
    void ResumeAerobat();
    bool IsWaittingToLaunch() const { return flyState_ == nullptr; }
    bool IsWaittingToDestroy() const { return waitingToDestroy_; }

    // Forwarded to the fly state (the client never gives a flyer one).
    bool IsTheCoolingOfTheDamageTimeIntervalForTarget(const Actor* target) const;
    void HarmToTarget(const Actor* target);
    void BeganToDetonate();

    Actor* GetOwner() const { return owner_; }
    int GetSkillId() const { return skillId_; }
    bool IsPaused() const { return paused_; }
    FlyerEffect* GetFlyerEffect() const { return flyerEffect_; }
    FlyState* GetFlyState() const { return flyState_; }
    // Not owned.
    void SetFlyState(FlyState* state) { flyState_ = state; }

private:
    bool IsUltimateSkill() const;

    Actor* owner_ = nullptr;
    bool paused_ = false;
    int skillId_;
    bool waitingToDestroy_ = false;
    FlyState* flyState_ = nullptr;
    FlyerEffect* flyerEffect_ = nullptr;
};

}  // namespace ai
