#pragma once
// Bases of the actions that take time and of those that act at once.
//
// A timed action of duration d gathers the frame time it is stepped with,
// starting with its first step, and maps it to a progress t = elapsed / d from
// 0 to 1 that `update(t)` applies. It is done once the gathered time reaches d
// (within kTimeEpsilon, so that sums of float frame times end where they
// should). An action of duration 0 applies t = 1 on its first step.
// An instant action applies itself on its first step and is then done.
// Composite actions (sequences, spawns, repeats, eases) drive their children
// through `startWithTarget`, `update` and `stop` only.
#include "engine/Action.h"

namespace eng {

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }

    static constexpr double kTimeEpsilon = 1e-5;

protected:
    FiniteTimeAction() = default;

    float duration_ = 0.0f;
};

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;
    double getElapsed() const { return elapsed_; }

protected:
    ActionInterval() = default;
    void setDuration(float seconds) { duration_ = seconds < 0.0f ? 0.0f : seconds; }

    double elapsed_ = 0.0;
    bool started_ = false;
};

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    void step(float dt) override;

protected:
    ActionInstant() = default;

    bool done_ = false;
};

// Autoreleases an action made with new after its init, or deletes it and answers
// null when the init failed.
template <class T>
T* finishActionCreate(T* action, bool initialised) {
    if (!initialised) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

}  // namespace eng
