/*
 * Moves a flyer through its script frames and tracks the time since each target was last hit.
 * InitializeFlyingStrategy loads the script before Execute spends time on it; Execute also ages
 * the records that HarmToTarget restarts.
 */
#include "ai/FlyState.h"

#include "ai/Actor.h"
#include "ai/Aerobat.h"

namespace ai {

void FlyState::InitializeFlyingStrategy(Aerobat* flyer) {
    flyer_ = flyer;
    frameCount_ = flyer ? flyer->GetActionFramesTotalNumber() : 0;
    totalDelay_ = flyer ? flyer->GetActionFramesTotalDelayTime() : 0;
    frameIndex_ = 0;
    frameElapsed_ = 0;
    totalElapsed_ = 0;
    frameDelay_ = flyer ? flyer->GetFrameDelayTimeAtIndex(0) : 0;
}

int FlyState::Execute(int ms) {
    if (IsFinished()) return 0;
    for (DamageRecord& record : records_) record.elapsed += ms;
    totalElapsed_ += ms;
    if (totalDelay_ > 0 && totalElapsed_ >= totalDelay_) SetFinished(true);
    frameElapsed_ += ms;
    // A long step plays several frames and carries the rest over: with delays of 40, a step of 100
    // plays two and keeps 20. Zero-delay frames pass at once, and the frame count ends the loop.
    while (frameElapsed_ >= frameDelay_) {
        frameElapsed_ -= frameDelay_;
        if (flyer_) {
            int distance = flyer_->GetFrameMovingDistanceAtIndex(frameIndex_);
            flyer_->set_moving_position(flyer_->get_moving_position() +
                                        flyer_->GetDirection() * static_cast<float>(distance));
        }
        ++frameIndex_;
        if (frameIndex_ >= frameCount_) {
            SetFinished(true);
            break;
        }
        frameDelay_ = flyer_ ? flyer_->GetFrameDelayTimeAtIndex(frameIndex_) : 0;
    }
    return 1;
}

int FlyState::Refresh(State* newer) {
    FlyState* fly = dynamic_cast<FlyState*>(newer);
    // Takes the newer flight's flyer, or restarts its own; the damage records stay.
    InitializeFlyingStrategy(fly ? fly->flyer_ : flyer_);
    SetFinished(false);
    return 1;
}

bool FlyState::IsTheCoolingOfTheDamageTimeIntervalForTarget(const Actor* target) const {
    if (!target) return false;
    for (const DamageRecord& record : records_) {
        if (record.uid == target->GetUid() && record.kind == target->GetKind()) {
            // True means the target may be hit again.
            return record.elapsed >= damageInterval_;
        }
    }
    return true;
}

void FlyState::HarmToTarget(const Actor* target) {
    if (!target) return;
    for (DamageRecord& record : records_) {
        if (record.uid == target->GetUid() && record.kind == target->GetKind()) {
            record.elapsed = 0;
            return;
        }
    }
    records_.push_back(DamageRecord{target->GetUid(), target->GetKind(), 0});
}

}  // namespace ai
