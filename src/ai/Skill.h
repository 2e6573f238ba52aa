#pragma once
// What an actor can cast (kind 9, uid = skill id): its cooldown, its
// health-threshold activation and its frame script (action frames, hurt
// frames, delays, caster movement, effect triggers, take-beating reactions).
// The loader fills name, level and cooldown only; the scripts stay empty, so
// an attack with it finishes on its first step and the sprite's animation
// times the damage.
#include <string>
#include <utility>
#include <vector>

#include "ai/Object.h"

namespace ai {

class Actor;
class Effect;

class Skill : public Object {
public:
    static constexpr int kNormalAttackId = 10000;

    // How a target reacts to a hit of one expression style.
    struct TakeBeating {
        int style = 0;
        int probability = 0;
        int time = 0;
        int distance = 0;
    };

    explicit Skill(int skillId);
    ~Skill() override;

    // Enabled unless it waits for a health threshold; ready.
    int Initialize() override;
    int Cleanup() override;
    // Copies uid and kind only.
    Object* Clone() const override;
    // Runs the activation time, then the cooldown.
    int Update(int ms) override;

    // The cooldown restarts (an attack with it has started).
    void EnabledCooldownTimer();
    // The first call activates the skill (enabled, activation time from 0).
    void OpenActivationStatusInOnce();

    // |owner.x - p.x| <= cast range (facing is ignored).
    bool IsEffectiveGoalsWithinTheCastRange(const Point& p) const;
    bool IsEffectiveGoalsWithinTheCastRangeIgnoreSpellerFace(const Point& p) const;
    bool IsEffectiveGoalsWithinTheDamageRange(const Point& p) const;
    bool IsEffectiveGoalsWithinTheEffectDamageRange(const Point& p, const std::vector<Effect*>& effects) const;

    // Frame script; an empty list or an index outside it gives 0.
    int GetActionFramesTotalNumber() const;
    int GetActionFramesTotalDelayTime() const;
    bool IsTheDisappearFrameAtIndex(int i) const;
    bool IsTheHurtFrameAtIndex(int i) const;
    int GetFrameDelayTimeAtIndex(int i) const;
    int GetFrameMovingDistanceAtIndex(int i) const;
    // Effect ids triggered at `frame` (modulo the number of action frames).
    std::vector<int> GetEffectListByActionFrame(int frame) const;
    bool IsTheEffectTriggerPointByActionFrame(int frame) const;
    // The distinct effect ids of all triggers, in trigger order.
    std::vector<int> GetNecessaryEffectListInTheSkillCastProcess() const;

    // The first take-beating entry of a style; 0 when absent.
    bool IsHaveTakeBeatingPerformanceByExpressionStyle(int style) const;
    int GetSkillTakeBeatingProbabilityByExpressionStyle(int style) const;
    int GetSkillTakeBeatingTimeByExpressionStyle(int style) const;
    int GetSkillTakeBeatingDistanceByExpressionStyle(int style) const;

    // Owned effects: 0 when already listed / not listed.
    int AddEffect(Effect* effect);
    int RemoveEffect(Effect* effect);
    Effect* GetEffectById(int id) const;
    void CleanupEffectList();
    const std::vector<Effect*>& GetEffects() const { return effects_; }

    const std::string& GetName() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    int GetLevel() const { return level_; }
    void SetLevel(int level) { level_ = level; }
    int GetActiveFlag() const { return activeFlag_; }
    void SetActiveFlag(int flag) { activeFlag_ = flag; }
    int GetCooldown() const { return cooldown_; }
    void SetCooldown(int ms) { cooldown_ = ms; }
    int GetManaCost() const { return manaCost_; }
    void SetManaCost(int cost) { manaCost_ = cost; }
    int GetInterruptibleFlag() const { return interruptible_; }
    void SetInterruptibleFlag(int flag) { interruptible_ = flag; }
    int GetCastRange() const { return castRange_; }
    void SetCastRange(int range) { castRange_ = range; }
    int GetHurtByEffects() const { return hurtByEffects_; }
    void SetHurtByEffects(int flag) { hurtByEffects_ = flag; }
    int GetStatusBonusId() const { return statusBonusId_; }
    void SetStatusBonusId(int id) { statusBonusId_ = id; }
    bool IsFreelyMovable() const { return freelyMovable_; }
    void SetFreelyMovable(bool movable) { freelyMovable_ = movable; }
    std::vector<std::pair<int, int>>& EffectTriggers() { return effectTriggers_; }
    std::vector<TakeBeating>& TakeBeatings() { return takeBeatings_; }
    std::vector<int>& ActionFrames() { return actionFrames_; }
    std::vector<int>& HurtFrames() { return hurtFrames_; }
    std::vector<int>& FrameDelays() { return frameDelays_; }
    std::vector<int>& FrameDistances() { return frameDistances_; }
    bool IsEnabled() const { return enabled_; }
    bool IsReady() const { return ready_; }
    bool IsActivatedOnce() const { return activatedOnce_; }
    int GetHealthThreshold() const { return healthThreshold_; }
    void SetHealthThreshold(int percent) { healthThreshold_ = percent; }
    int GetActivationDuration() const { return activationDuration_; }
    void SetActivationDuration(int ms) { activationDuration_ = ms; }
    Actor* GetOwner() const { return owner_; }
    void SetOwner(Actor* owner) { owner_ = owner; }

private:
    const TakeBeating* FindTakeBeating(int style) const;

    std::string name_;
    int level_ = 0;
    int activeFlag_ = 0;
    int cooldown_ = 0;
    int manaCost_ = 0;
    int interruptible_ = 0;
    int castRange_ = 0;
    int hurtByEffects_ = 0;
    int statusBonusId_ = 0;
    bool freelyMovable_ = false;
    std::vector<std::pair<int, int>> effectTriggers_;  // (action frame, effect id)
    std::vector<TakeBeating> takeBeatings_;
    std::vector<int> actionFrames_;  // -1 marks a frame on which the skill disappears
    std::vector<int> hurtFrames_;
    std::vector<int> frameDelays_;
    std::vector<int> frameDistances_;
    std::vector<Effect*> effects_;
    bool enabled_ = false;
    bool ready_ = false;
    bool activatedOnce_ = false;
    int healthThreshold_ = 0;
    int activationDuration_ = 0;
    int cooldownElapsed_ = 0;
    int activationElapsed_ = 0;
    Actor* owner_ = nullptr;
};

}  // namespace ai
