#pragma once
// Being struck: the damage of a hit is taken on the first step, the client
// buffs are told of the hit (sleep wakes, sputter and counter-attack act), and
// the actor is knocked from the start to the end point over the knock-back
// time. With hit kind 3 the damage is taken at once and the state is
// transient.
#include "ai/HitKind.h"
#include "ai/Point.h"
#include "ai/State.h"

namespace ai {

class Skill;

class StrikeState : public State {
public:
    static constexpr int kHitKindImmediate = kHitImmediate;

    // The attacker's skill is kept by id: the attacker's skills go when it
    // leaves the field, while the strike may stay current.
    StrikeState(int damage, int hitKind, int valueC, int knockBackMs, const Point& start, const Point& end,
                Actor* attacker, int attackerSkillId);

    bool Immediate() override;
    int Execute(int ms) override;
    // Takes all of the newer strike's data.
    int Refresh(State* newer) override;

    int GetDamage() const { return damage_; }
    int GetHitKind() const { return hitKind_; }
    int GetValueC() const { return valueC_; }
    int GetKnockBackTime() const { return knockBackTime_; }
    const Point& GetStartPoint() const { return start_; }
    const Point& GetEndPoint() const { return end_; }
    Actor* GetAttacker() const { return attacker_; }
    int GetAttackerSkillId() const { return attackerSkillId_; }
    // The attacker's skill of that id, or null once the attacker has lost it.
    Skill* GetAttackerSkill() const;

private:
    void TellTheBuffs();

    int damage_;
    int hitKind_;
    int valueC_;
    int knockBackTime_;
    int elapsed_ = 0;
    Point start_;
    Point end_;
    Actor* attacker_;
    int attackerSkillId_;
    bool blocked_ = false;
    Point knockVector_;
};

}  // namespace ai
