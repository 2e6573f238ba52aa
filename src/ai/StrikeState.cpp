/*
 * Carries one hit from attacker to owner. An immediate hit is settled in Immediate during the
 * controller's choice; any other becomes current, and Execute deals the damage on its first step
 * and then moves the owner along the knock line until the time is up. A newer strike arriving
 * meanwhile is copied into this object by Refresh, which starts the sequence over.
 */
#include "ai/StrikeState.h"

#include "ai/Actor.h"
#include "ai/BuffController.h"
#include "ai/BuffKind.h"
#include "ai/Buff_Param_Object.h"

namespace ai {

StrikeState::StrikeState(int damage, int hitKind, int valueC, int knockBackMs, const Point& start, const Point& end,
                         Actor* attacker, int attackerSkillId)
    : State(kStateStrike),
      damage_(damage),
      hitKind_(hitKind),
      valueC_(valueC),
      knockBackTime_(knockBackMs),
      start_(start),
      end_(end),
      attacker_(attacker),
      attackerSkillId_(attackerSkillId) {}

Skill* StrikeState::GetAttackerSkill() const { return attacker_ ? attacker_->GetSkillById(attackerSkillId_) : nullptr; }

bool StrikeState::Immediate() {
    if (hitKind_ != kHitKindImmediate) return false;
    // The owner is known here because PushState sets it before the controller asks for transient
    // states.
    if (Actor* owner = GetOwner()) owner->AcceptedTheHurtFromTheEnemy(attacker_, damage_);
    SetFinished(true);
    return true;
}

// Needs an owner, which Execute has checked. The 0.3 shares are cut to whole numbers: damage 55
// gives 16.
void StrikeState::TellTheBuffs() {
    BuffController* buffs = GetOwner()->GetBuffController();
    if (!buffs) return;
    Buff_Param_Object sleeping;
    sleeping.code = 2;
    sleeping.flag = true;
    buffs->ExcuteBuff(&sleeping, kBuffSleeping);
    Buff_Param_Object sputter;
    sputter.code = 3;
    sputter.value = static_cast<int>(damage_ * 0.3);
    buffs->ExcuteBuff(&sputter, kBuffSputter);
    Buff_Param_Object counter;
    counter.code = 4;
    counter.actor = attacker_;
    counter.amount = static_cast<int>(damage_ * 0.3);
    buffs->ExcuteBuff(&counter, kBuffCounterAttack);
}

int StrikeState::Execute(int ms) {
    Actor* owner = GetOwner();
    if (IsFinished() || !owner) return 0;
    if (elapsed_ == 0) {
        // Computed here rather than in the constructor, so a refreshed strike gets its own vector
        // on its first step.
        knockVector_ = end_ - start_;
        owner->AcceptedTheHurtFromTheEnemy(attacker_, damage_);
        TellTheBuffs();
        // Faces against the knock; a hit without a knock leaves the facing.
        if (hitKind_ != 0) owner->SetDirectionFaceToTargetPoint(owner->get_moving_position() - knockVector_);
    }
    elapsed_ += ms;
    if (elapsed_ >= knockBackTime_) {
        // The last step sets the exact end point, since the elapsed time may overshoot the
        // knock-back time. Once a point was refused, the end is not tried either and the owner
        // stays where it is.
        if (!blocked_) {
            if (owner->IsCanMoveToTheTargetPoint(end_)) {
                owner->set_moving_position(end_);
            } else {
                blocked_ = true;
            }
        }
        SetFinished(true);
        return 1;
    }
    if (!blocked_) {
        // The casts keep the fraction from integer division: 50 of 200 ms gives 0.25, a quarter of
        // the way. A knock-back time of 0 has already finished above.
        Point p = start_ + knockVector_ * (static_cast<float>(elapsed_) / static_cast<float>(knockBackTime_));
        if (owner->IsCanMoveToTheTargetPoint(p)) {
            owner->set_moving_position(p);
        } else {
            blocked_ = true;
        }
    }
    return 1;
}

int StrikeState::Refresh(State* newer) {
    if (StrikeState* strike = dynamic_cast<StrikeState*>(newer)) {
        damage_ = strike->damage_;
        hitKind_ = strike->hitKind_;
        valueC_ = strike->valueC_;
        knockBackTime_ = strike->knockBackTime_;
        // A newer strike that has not run yet brings 0, so the next Execute deals its damage and
        // tells the buffs again.
        elapsed_ = strike->elapsed_;
        start_ = strike->start_;
        end_ = strike->end_;
        attacker_ = strike->attacker_;
        attackerSkillId_ = strike->attackerSkillId_;
        knockVector_ = strike->knockVector_;
    }
    blocked_ = false;
    SetFinished(false);
    return 1;
}

}  // namespace ai
