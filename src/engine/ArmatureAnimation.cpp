/*
 * Plays one movement at a time: it advances `time_`, places the bones between their keys and calls
 * back for events, starts, loops and completion. `play` sets up the state and the next `update`
 * reports the start before moving on. A callback may play, stop or pause, or take the armature off
 * the scene, so `update` checks for that after the callbacks it goes on from, and drops the rest
 * of the step. `play` and `stop` raise `generation_` to make such a change visible.
 */
#include "engine/ArmatureAnimation.h"

#include <algorithm>

#include "engine/Armature.h"
#include "engine/ArmatureData.h"
#include "engine/Bone.h"
#include "engine/Log.h"

namespace eng {
namespace {

// Frame times add up in float: 45 steps of 1/45 s make one second.
constexpr double kTimeTolerance = 1e-6;
// A bound on the passes of one step (a looping movement far shorter than the step).
constexpr int kMaxPassesPerStep = 1000;

// Needs at least one key. Times before the first key or after the last hold that key's position.
Point positionAt(const BoneTrackData& track, double time) {
    const std::vector<BoneKeyData>& keys = track.keys;
    if (time <= keys.front().time) return keys.front().position;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            const BoneKeyData& a = keys[i - 1];
            const BoneKeyData& b = keys[i];
            // Keys at 1 s with x = 10 and at 2 s with x = 30 give, at 1.25 s, f = 0.25 and x = 15.
            // The divisor is above zero, because the earlier tests put `time` after `a.time` and
            // this one at or before `b.time`.
            const float f = static_cast<float>((time - a.time) / (b.time - a.time));
            return Point(a.position.x + (b.position.x - a.position.x) * f,
                         a.position.y + (b.position.y - a.position.y) * f);
        }
    }
    return keys.back().position;
}

// Holds the animation and its armature for the length of a step.
class StepHold {
public:
    StepHold(Ref* animation, Ref* armature) : animation_(animation), armature_(armature) {
        animation_->retain();
        if (armature_) armature_->retain();
    }
    // The armature goes first: its destructor still uses the animation, which this object holds
    // until the next line.
    ~StepHold() {
        if (armature_) armature_->release();
        animation_->release();
    }
    StepHold(const StepHold&) = delete;
    StepHold& operator=(const StepHold&) = delete;

private:
    Ref* animation_;
    Ref* armature_;
};

}  // namespace

ArmatureAnimation* ArmatureAnimation::create(Armature* armature, std::shared_ptr<const ArmatureData> data) {
    ArmatureAnimation* animation = new ArmatureAnimation;
    animation->armature_ = armature;
    animation->data_ = std::move(data);
    animation->autorelease();
    return animation;
}

ArmatureAnimation::~ArmatureAnimation() { releaseAndClear(userObject_); }

// The two unnamed numbers are accepted and ignored.
void ArmatureAnimation::play(const std::string& movement, int, int, int loop) {
    // Raised even when the movement turns out to be unknown, so an `update` that called back into
    // here stops working on the old one.
    ++generation_;
    startPending_ = false;
    complete_ = false;
    paused_ = false;
    time_ = 0.0;
    nextEvent_ = 0;
    loops_ = 0;
    const MovementData* found = data_ ? data_->movement(movement) : nullptr;
    if (!found) {
        log("[WARN] armature \"%s\": no movement \"%s\"", armature_ ? armature_->getName().c_str() : "",
            movement.c_str());
        movement_ = nullptr;
        current_.clear();
        stopped_ = true;
        return;
    }
    movement_ = found;
    current_ = movement;
    // -1 takes the movement's own setting, 0 plays it once and 1 repeats it.
    loop_ = loop < 0 ? found->loop : loop > 0;
    stopped_ = false;
    // The report waits for the next `update`, so a callback set right after `play` still receives
    // it.
    startPending_ = true;
    if (armature_) {
        // A movement need not have a track for every bone; without this, bones it leaves out would
        // stay where the previous movement put them.
        for (Bone* bone : armature_->getBones()) bone->setPosition(bone->getRestPosition());
    }
    placeBones();
}

// The bones stay where they are. `resume` does not undo this, as it clears only `paused_`.
void ArmatureAnimation::stop() {
    ++generation_;
    stopped_ = true;
    startPending_ = false;
}

void ArmatureAnimation::pause() { paused_ = true; }

void ArmatureAnimation::resume() { paused_ = false; }

bool ArmatureAnimation::hasMovement(const std::string& movement) const {
    return data_ && data_->movement(movement) != nullptr;
}

int ArmatureAnimation::getMovementCount() const { return data_ ? static_cast<int>(data_->movements.size()) : 0; }

// A null target or selector turns the reports off.
void ArmatureAnimation::setMovementEventCallFunc(Ref* target, MovementEventSelector selector) {
    movementTarget_ = target;
    movementSelector_ = selector;
}

void ArmatureAnimation::setFrameEventCallFunc(Ref* target, FrameEventSelector selector) {
    frameTarget_ = target;
    frameSelector_ = selector;
}

void ArmatureAnimation::placeBones() {
    if (!armature_ || !movement_) return;
    for (const BoneTrackData& track : movement_->tracks) {
        // A track for a bone the armature does not have is skipped.
        if (Bone* bone = armature_->getBone(track.bone)) bone->setPosition(positionAt(track, time_));
    }
}

void ArmatureAnimation::reportMovement(MovementEventType type) {
    if (!movementTarget_ || !movementSelector_) return;
    const std::string name = current_;  // the callback may play another movement
    (movementTarget_->*movementSelector_)(armature_, type, name);
}

bool ArmatureAnimation::interrupted(unsigned long long generation) const {
    // The number is needed besides the flags: `play` clears both, so a movement started inside a
    // callback would otherwise look like no interruption.
    return generation != generation_ || paused_ || stopped_;
}

void ArmatureAnimation::update(float dt) {
    if (!movement_ || stopped_ || complete_ || paused_) return;
    StepHold hold(this, armature_);
    const unsigned long long generation = generation_;
    const bool wasRunning = armature_ && armature_->isRunning();
    // Leaving the scene counts only if the armature was on it when the step began, so an animation
    // stepped by hand off the scene still advances.
    auto cut = [&] { return interrupted(generation) || (wasRunning && (!armature_ || !armature_->isRunning())); };

    if (startPending_) {
        startPending_ = false;
        reportMovement(MovementEventType::Start);
        if (cut()) return;
    }
    // A negative frame time counts as zero.
    double remaining = std::max(0.0, static_cast<double>(dt));
    for (int pass = 0; pass < kMaxPassesPerStep; ++pass) {
        const MovementData& movement = *movement_;
        const double end = time_ + remaining;
        const double reach = std::min(end, movement.duration);
        // Events must be sorted by time, as the first one beyond `reach` ends the loop. The
        // tolerance lets an event at the very end of the step fire now despite rounding.
        while (nextEvent_ < movement.events.size() && movement.events[nextEvent_].time <= reach + kTimeTolerance) {
            // Counted before its callback, so a step cut short there does not fire it again when
            // playing goes on.
            const FrameEventData& event = movement.events[nextEvent_++];
            // The bones are moved to the event's moment before the callback sees them; the maximum
            // keeps time from running backwards.
            time_ = std::max(time_, event.time);
            placeBones();
            if (frameTarget_ && frameSelector_) {
                Bone* bone = armature_ ? armature_->getBone(event.bone) : nullptr;
                const std::string name = event.name;
                (frameTarget_->*frameSelector_)(bone, name, static_cast<float>(event.time), static_cast<float>(reach));
                if (cut()) return;
            }
        }
        // An end within the tolerance of the duration counts as reached, so rounding does not put
        // off the completion by a frame.
        if (end + kTimeTolerance < movement.duration) {
            time_ = end;
            placeBones();
            return;
        }
        time_ = movement.duration;
        placeBones();
        // Time past the end carries into the next loop: at 0.9 s of a 1 s movement, a step of 0.3
        // s leaves 0.2 s, and the next pass runs from 0 to 0.2 s.
        remaining = std::max(0.0, end - movement.duration);
        if (!loop_) {
            // Set before the report, since a callback that plays another movement clears it and
            // must have the last word.
            complete_ = true;
            reportMovement(MovementEventType::Complete);
            return;
        }
        ++loops_;
        reportMovement(MovementEventType::LoopComplete);
        if (cut()) return;
        time_ = 0.0;
        nextEvent_ = 0;
        // A movement with no length uses up no time, so it loops once per step here and does not
        // spin to the pass limit.
        if (movement.duration <= kTimeTolerance) return;
    }
}

}  // namespace eng
