/*
 * Turns elapsed milliseconds into progress through a skill. Execute opens frame 0 and pays for the
 * cast, then spends the time frame by frame, slides the caster and lastly advances the running
 * effects. PrepareFrame loads each frame reached and sorts its effects into flight effects and
 * running logs. Hurt marks and flight effects pile up until the ResetJudgeSigns methods clear
 * them, so whoever consumes them has to call those. InitializeFightingStrategy has to run before
 * the first Execute, since it takes the frame count and total delay from the skill.
 */
#include "ai/AttackState.h"

#include <algorithm>

#include "ai/Actor.h"
#include "ai/Effect.h"
#include "ai/Geometry.h"
#include "ai/Skill.h"

namespace ai {

void AttackState::InitializeFightingStrategy(Skill* skill) {
    // A null skill keeps the old one, which lets Refresh replay the same cast; the counters below
    // restart either way.
    if (skill) skill_ = skill;
    hurtPending_ = false;
    hurtEffects_.clear();
    flightEffects_.clear();
    activityLogs_.clear();
    moving_ = false;
    blocked_ = false;
    frameIndex_ = 0;
    frameDelay_ = 0;
    frameElapsed_ = 0;
    totalElapsed_ = 0;
    currentFrameHurts_ = false;
    freeMoveTime_ = 0;
    freeMoveElapsed_ = 0;
    frameCount_ = skill_ ? skill_->GetActionFramesTotalNumber() : 0;
    totalDelay_ = skill_ ? skill_->GetActionFramesTotalDelayTime() : 0;
    skillId_ = skill_ ? skill_->GetUid() : 0;
    skillKind_ = skill_ ? skill_->GetKind() : 0;
}

bool AttackState::IsMovableFightingStrategy() const { return skill_ && skill_->IsFreelyMovable(); }

void AttackState::MovingToAttackLocation(const Point& point) {
    Actor* owner = GetOwner();
    if (!owner || !IsMovableFightingStrategy()) return;
    moveStart_ = owner->get_moving_position();
    moveEnd_ = point;
    moveVector_ = moveEnd_ - moveStart_;
    float distance = moveVector_.Length();
    if (distance > 0.0f) {
        // The new leg starts from the present position with its own clock, and clearing blocked_
        // lets a caster stopped by an obstacle try again.
        freeMoveTime_ = MovementMilliseconds(distance, owner->GetMoveSpeed());
        freeMoveElapsed_ = 0;
        moving_ = true;
        blocked_ = false;
    }
}

void AttackState::ResetJudgeSignsOfTheKeyframe() {
    hurtPending_ = false;
    hurtEffects_.clear();
}

void AttackState::ResetJudgeSignsOfTheFlightFrame() { flightEffects_.clear(); }

void AttackState::PrepareFrame(int index) {
    Actor* owner = GetOwner();
    frameDelay_ = skill_ ? skill_->GetFrameDelayTimeAtIndex(index) : 0;
    int distance = skill_ ? skill_->GetFrameMovingDistanceAtIndex(index) : 0;
    currentFrameHurts_ = skill_ && skill_->IsTheHurtFrameAtIndex(index);
    // Freely movable skills skip this, as MovingToAttackLocation drives their movement. For the
    // rest, a refused step sets blocked_, which also cancels the steps of later frames until the
    // state is initialized again.
    if (!IsMovableFightingStrategy()) {
        if (distance > 0 && !blocked_ && owner) {
            moving_ = true;
            moveStart_ = owner->get_moving_position();
            moveEnd_ = moveStart_ + owner->GetDirection() * static_cast<float>(distance);
            moveVector_ = moveEnd_ - moveStart_;
        } else {
            moving_ = false;
        }
    }
    if (!skill_) return;
    // GetHurtByEffects chooses the source of the hurt mark: the skill's own frames here, or the
    // frames of its effects in PrepareLogFrame.
    if (!skill_->GetHurtByEffects() && currentFrameHurts_) hurtPending_ = true;
    for (int id : skill_->GetEffectListByActionFrame(index)) {
        Effect* effect = skill_->GetEffectById(id);
        if (!effect) continue;
        if (effect->GetEffectMode() == Effect::kFlightMode) {
            flightEffects_.push_back(effect);
        } else {
            StartActivityLog(effect);
        }
    }
}

void AttackState::PrepareLogFrame(ActivityLog& log, Effect* effect) {
    log.frameDelay = effect->GetFrameDelayTimeAtIndex(log.frameIndex);
    log.hurt = effect->IsTheHurtFrameAtIndex(log.frameIndex);
    if (skill_ && skill_->GetHurtByEffects() && log.hurt) {
        hurtPending_ = true;
        hurtEffects_.push_back(effect);
    }
}

void AttackState::StartActivityLog(Effect* effect) {
    ActivityLog log;
    log.effectId = effect->GetUid();
    log.effectKind = effect->GetKind();
    log.frameCount = effect->GetActionFramesTotalNumber();
    log.totalDelay = effect->GetActionFramesTotalDelayTime();
    // An effect triggered again while its log still runs starts over at frame 0 in that log, so an
    // effect id and kind never has two logs at once.
    auto it = std::find_if(activityLogs_.begin(), activityLogs_.end(),
                           [&](const ActivityLog& existing) { return existing.SameAs(log); });
    if (it == activityLogs_.end()) it = activityLogs_.insert(activityLogs_.end(), log);
    else *it = log;
    PrepareLogFrame(*it, effect);
}

void AttackState::UpdateActivityLogs(int ms) {
    for (size_t i = 0; i < activityLogs_.size();) {
        ActivityLog& log = activityLogs_[i];
        // When the skill does not know the effect id, the log lasts until its current frame delay
        // runs out and is then dropped.
        Effect* effect = skill_ ? skill_->GetEffectById(log.effectId) : nullptr;
        log.frameElapsed += ms;
        bool removed = false;
        while (log.frameElapsed >= log.frameDelay) {
            log.frameElapsed -= log.frameDelay;
            ++log.frameIndex;
            if (log.frameIndex >= log.frameCount || !effect) {
                removed = true;
                break;
            }
            PrepareLogFrame(log, effect);
        }
        if (removed) {
            // The erase moves the next log to index i, so i advances only when nothing was
            // removed. The log reference must not be used after it.
            activityLogs_.erase(activityLogs_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

int AttackState::Execute(int ms) {
    if (IsFinished()) return 0;
    Actor* owner = GetOwner();
    if (!owner) return 0;
    // Zero elapsed time marks the opening step, where cooldown and mana are charged. Refresh
    // resets the time, so a refreshed cast is charged again.
    if (totalElapsed_ == 0) {
        PrepareFrame(0);
        if (skill_) skill_->EnabledCooldownTimer();
        owner->TheCostOfTheSkillWillBeDeductedFromResidualMana(skill_);
    }
    totalElapsed_ += ms;
    // Reaching the total only sets the flag; the loop below still runs, so frames reached in this
    // step are prepared and their hurt marks kept.
    if (totalDelay_ > 0 && totalElapsed_ >= totalDelay_) SetFinished(true);
    frameElapsed_ += ms;
    // The remainder carries over, so one long step can cross several frames. With delays of 100
    // and 200, a first step of 150 leaves 50 in frame 1, and a caster moving with that frame
    // stands 50/200, a quarter, along its step.
    while (frameElapsed_ >= frameDelay_) {
        frameElapsed_ -= frameDelay_;
        // A completed frame lands the caster exactly on moveEnd_ before PrepareFrame reads the
        // position, so the next step starts there whatever the size of ms.
        if (moving_ && !blocked_ && !IsMovableFightingStrategy()) {
            if (owner->IsCanMoveToTheTargetPoint(moveEnd_)) {
                owner->set_moving_position(moveEnd_);
            } else {
                blocked_ = true;
            }
        }
        ++frameIndex_;
        if (frameIndex_ >= frameCount_) {
            SetFinished(true);
            break;
        }
        PrepareFrame(frameIndex_);
    }
    if (moving_ && !blocked_ && !IsFinished()) {
        float fraction;
        if (IsMovableFightingStrategy()) {
            // The cap keeps the fraction at 1 or below: 380 of 400 ms plus 50 gives 400. Although
            // moving_ then turns false, the code below still places the caster at the end point.
            freeMoveElapsed_ = std::min(freeMoveElapsed_ + ms, freeMoveTime_);
            fraction = freeMoveTime_ > 0 ? static_cast<float>(freeMoveElapsed_) / static_cast<float>(freeMoveTime_) : 1.0f;
            if (freeMoveElapsed_ >= freeMoveTime_) moving_ = false;
        } else {
            fraction = frameDelay_ > 0 ? static_cast<float>(frameElapsed_) / static_cast<float>(frameDelay_) : 1.0f;
        }
        Point p = moveStart_ + moveVector_ * fraction;
        if (owner->IsCanMoveToTheTargetPoint(p)) {
            owner->set_moving_position(p);
        } else {
            blocked_ = true;
        }
    }
    UpdateActivityLogs(ms);
    return 1;
}

int AttackState::Refresh(State* newer) {
    // A null state or one of another class gives null here, and the present skill starts again
    // from the beginning.
    AttackState* attack = dynamic_cast<AttackState*>(newer);
    InitializeFightingStrategy(attack ? attack->skill_ : nullptr);
    SetFinished(false);
    return 1;
}

}  // namespace ai
