#pragma once
// The animation player of one armature: plays its movements by name and
// reports their events.
//
// Time: the armature steps its player once per frame through the scheduler,
// with the frame's time already multiplied by the scheduler's time scale (see
// Armature.h), so a double-speed battle runs its movements twice as fast.
// Nothing happens between steps and nothing is reported from inside `play`,
// `stop`, `pause` or `resume`.
//
// One step of a playing movement, in this order:
//   1. START, when the movement was started since the last step;
//   2. every frame event whose time lies in the part of the pass the step
//      covers (an event at time t is reported by the first step that reaches
//      t; events at 0 by the first step), in time order, ties in file order;
//   3. at the end of a pass: COMPLETE for a movement played once, after which
//      it stays on its last pose and reports nothing more; LOOP_COMPLETE for a
//      looping one, which starts its next pass with the rest of the step's
//      time (a long step may run several passes; a pass of length 0 ends once
//      per step).
// A callback may play, stop or pause the animation or take the armature off
// the scene: the step ends there, and the rest of the events of the movement
// it interrupted are not reported (after a pause they come after `resume`).
// Event callbacks are not retained targets: a target must outlive the
// armature or clear its callback.
#include <memory>
#include <string>

#include "engine/Ref.h"

namespace eng {

class Armature;
class Bone;
struct ArmatureData;
struct MovementData;

enum class MovementEventType { Start = 0, Complete = 1, LoopComplete = 2 };

// (armature, event type, movement name)
using MovementEventSelector = void (Ref::*)(Armature* armature, MovementEventType type, const std::string& movement);
// (bone, event name, the event's time in the movement, the movement's time when reported)
using FrameEventSelector = void (Ref::*)(Bone* bone, const std::string& event, float eventTime, float currentTime);

template <class T>
MovementEventSelector movementEventSelector(void (T::*f)(Armature*, MovementEventType, const std::string&)) {
    return static_cast<MovementEventSelector>(f);
}
template <class T>
FrameEventSelector frameEventSelector(void (T::*f)(Bone*, const std::string&, float, float)) {
    return static_cast<FrameEventSelector>(f);
}

class ArmatureAnimation : public Ref {
public:
    static constexpr int kDefault = -1;

    ~ArmatureAnimation() override;

    // Starts `movement` from its beginning, running (a pause is lifted).
    // `loop`: kDefault the description's loop flag, 0 once, above 0 looping.
    // `durationTo` and `durationTween` (the blend into the movement and a
    // stretched length) are taken for the callers' sake and change nothing:
    // no pose is drawn. A movement the armature lacks logs one line and stops
    // what was playing; nothing is then playing and no event comes.
    void play(const std::string& movement, int durationTo = kDefault, int durationTween = kDefault,
              int loop = kDefault);
    // Ends the movement without an event; the current movement name stays.
    void stop();
    void pause();
    void resume();

    bool hasMovement(const std::string& movement) const;
    int getMovementCount() const;
    // The movement last played (empty before the first or after a missing one).
    const std::string& getCurrentMovementID() const { return current_; }
    // A movement is running: played, not stopped, complete or paused.
    bool isPlaying() const { return movement_ && !stopped_ && !complete_ && !paused_; }
    bool isPaused() const { return paused_; }
    // The movement played once has reached its end.
    bool isComplete() const { return complete_; }
    bool isLooping() const { return loop_; }
    // Seconds into the current pass.
    float getCurrentTime() const { return static_cast<float>(time_); }
    // Passes completed by the current looping movement.
    unsigned int getLoopCount() const { return loops_; }

    void setMovementEventCallFunc(Ref* target, MovementEventSelector selector);
    void setFrameEventCallFunc(Ref* target, FrameEventSelector selector);

    // Retained.
    Ref* getUserObject() const { return userObject_; }
    void setUserObject(Ref* object) { assignRetained(userObject_, object); }

    Armature* getArmature() const { return armature_; }

    // One step of `dt` seconds (the armature calls it).
    void update(float dt) override;

private:
    friend class Armature;
    ArmatureAnimation() = default;
    static ArmatureAnimation* create(Armature* armature, std::shared_ptr<const ArmatureData> data);

    bool interrupted(unsigned long long generation) const;
    void reportMovement(MovementEventType type);
    void placeBones();

    Armature* armature_ = nullptr;  // not retained: the armature owns its animation
    std::shared_ptr<const ArmatureData> data_;
    const MovementData* movement_ = nullptr;
    std::string current_;
    double time_ = 0.0;
    size_t nextEvent_ = 0;
    unsigned int loops_ = 0;
    bool loop_ = false;
    bool startPending_ = false;
    bool stopped_ = false;
    bool complete_ = false;
    bool paused_ = false;
    unsigned long long generation_ = 0;  // moves on at every play and stop

    Ref* movementTarget_ = nullptr;
    MovementEventSelector movementSelector_ = nullptr;
    Ref* frameTarget_ = nullptr;
    FrameEventSelector frameSelector_ = nullptr;
    Ref* userObject_ = nullptr;
};

}  // namespace eng
