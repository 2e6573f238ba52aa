/*
 * Moves the owner by time rather than by a fixed distance per step: a section gets its duration
 * from length, speed and direction, and Execute interpolates inside it. Enter or Refresh has to
 * rebuild the end point and section count first, since Execute relies on both. The walk finishes
 * when the sections run out or the total time passes, whichever comes first.
 */
#include "ai/MoveState.h"

#include "ai/Actor.h"
#include "ai/Geometry.h"

namespace ai {

MoveState::MoveState(int totalMs, int speed, const Point& start, const std::vector<Point>& path, int type)
    : State(type), totalTime_(totalMs), speed_(speed), start_(start), path_(path) {}

int MoveState::Enter() {
    InitializeMovingAction();
    return 1;
}

void MoveState::InitializeMovingAction() {
    totalLength_ = 0.0f;
    Point previous = start_;
    for (const Point& p : path_) {
        totalLength_ += previous.Distance(p);
        previous = p;
    }
    end_ = path_.empty() ? start_ : path_.back();
    sectionCount_ = static_cast<int>(path_.size());
    sectionIndex_ = 0;
}

void MoveState::PrepareSection(int index) {
    // The index must be below the path size; Execute rules out an empty path and checks the
    // section count before calling.
    sectionStart_ = index == 0 ? start_ : path_[static_cast<size_t>(index - 1)];
    sectionEnd_ = path_[static_cast<size_t>(index)];
    sectionVector_ = sectionEnd_ - sectionStart_;
    int plain = MovementMilliseconds(sectionVector_.Length(), speed_);
    sectionTime_ = static_cast<float>(get_moved_time_slice_mult_dir_factor(plain, sectionVector_.Normalize()));
}

void MoveState::PutOwner(const Point& p) {
    if (IsCanMovedToTargetPosition(p)) GetOwner()->set_moving_position(p);
}

int MoveState::Execute(int ms) {
    Actor* owner = GetOwner();
    if (!owner || !owner->IsMobile() || IsFinished()) return 0;
    if (path_.empty()) {
        SetFinished(true);
        return 1;
    }
    if (elapsed_ == 0) {
        sectionIndex_ = 0;
        PrepareSection(0);
        sectionElapsed_ = 0.0f;
    }
    elapsed_ += ms;
    owner->SetDirectionByMotionVector(sectionVector_);
    if (elapsed_ < totalTime_) {
        sectionElapsed_ += static_cast<float>(ms);
        // Leftover time carries over: with 200 ms sections, 250 ms elapsed puts the owner on the
        // first end, then a quarter along the second. Sections of zero time are used up here,
        // which keeps the division below from dividing by zero.
        while (sectionElapsed_ >= sectionTime_) {
            PutOwner(sectionEnd_);
            sectionElapsed_ -= sectionTime_;
            ++sectionIndex_;
            if (sectionIndex_ >= sectionCount_) {
                SetFinished(true);
                return 1;
            }
            PrepareSection(sectionIndex_);
        }
        PutOwner(sectionStart_ + sectionVector_ * (sectionElapsed_ / sectionTime_));
        return 1;
    }
    PutOwner(end_);
    SetFinished(true);
    return 1;
}

int MoveState::Refresh(State* newer) {
    if (MoveState* move = dynamic_cast<MoveState*>(newer)) {
        totalTime_ = move->totalTime_;
        start_ = move->start_;
        path_ = move->path_;
    }
    // Zero makes the next Execute prepare section 0 again.
    elapsed_ = 0;
    InitializeMovingAction();
    SetFinished(false);
    return 1;
}

bool MoveState::IsCanMovedToTargetPosition(const Point&) {
    return true;
}

}  // namespace ai
