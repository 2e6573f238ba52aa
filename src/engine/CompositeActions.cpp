/*
 * Runs several actions, or one action repeatedly, as a single action. Sequence, Spawn and Repeat
 * turn their progress t back into seconds and then into a progress from 0 to 1 for each child;
 * RepeatForever hands the frame time to its child instead. Starting resets the bookkeeping, update
 * drives the children, and stop ends those still running. A child may stop the composite from
 * inside its own call, so target_ and the flags are read again after such calls.
 */
#include "engine/CompositeActions.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr double kEps = FiniteTimeAction::kTimeEpsilon;

// Progress of a child of duration d at local time `time`.
float localProgress(double time, float duration) {
    // An instant child has no length to divide by, so it counts as complete.
    if (duration <= 0.0f) return 1.0f;
    double t = time / duration;
    return static_cast<float>(std::min(1.0, std::max(0.0, t)));
}

}  // namespace

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    Sequence* s = new Sequence;
    float total = 0.0f;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        // A child starts at the sum of the durations before it: 1 s, 0 s and 2 s start at 0, 1 and
        // 1, and the total is 3.
        s->children_.push_back(Child{a, total});
        total += a->getDuration();
    }
    s->setDuration(total);
    return finishActionCreate(s, !s->children_.empty());
}

Sequence::~Sequence() {
    for (Child& c : children_) c.action->release();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (Child& c : children_) {
        c.started = false;
        c.finished = false;
    }
}

void Sequence::stop() {
    for (Child& c : children_) {
        // A child not yet reached was never started, so it gets no stop. The flag is set before
        // the call so that a nested stop skips this child.
        if (c.started && !c.finished) {
            c.finished = true;
            c.action->stop();
        }
    }
    ActionInterval::stop();
}

void Sequence::update(float t) {
    // A child that removes the node can drop the last other reference to this action; this one
    // keeps it alive until the loop is done.
    retain();
    double time = static_cast<double>(t) * duration_;
    if (t >= 1.0f) time = duration_;
    for (Child& c : children_) {
        if (c.finished) continue;
        if (!target_) break;
        // The children are in order of start, so none after this one is due either. The tolerance
        // keeps rounding from delaying a start by a frame.
        if (time + kEps < c.start) break;  // not reached yet
        if (!c.started) {
            // Set before the start, so that a stop from inside it reaches this child too.
            c.started = true;
            c.action->startWithTarget(target_);
            if (!target_) break;
        }
        float d = c.action->getDuration();
        // With children of 1 s and 2 s, update(0.5) means 1.5 s: the first gets update(1) and
        // stop, then the second starts and gets (1.5 - 1) / 2 = 0.25.
        if (time + kEps >= c.start + d) {
            c.action->update(1.0f);
            if (c.finished) continue;  // stopped from inside
            c.finished = true;
            c.action->stop();
            continue;
        }
        c.action->update(localProgress(time - c.start, d));
        // The children behind a running one have to wait for it.
        break;
    }
    release();
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    Spawn* s = new Spawn;
    float longest = 0.0f;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        s->children_.push_back(Child{a});
        longest = std::max(longest, a->getDuration());
    }
    s->setDuration(longest);
    return finishActionCreate(s, !s->children_.empty());
}

Spawn::~Spawn() {
    for (Child& c : children_) c.action->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (Child& c : children_) {
        c.finished = false;
        c.action->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (Child& c : children_) {
        // Every child was started in startWithTarget, so one flag is enough here.
        if (!c.finished) {
            c.finished = true;
            c.action->stop();
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    retain();
    double time = static_cast<double>(t) * duration_;
    if (t >= 1.0f) time = duration_;
    for (Child& c : children_) {
        if (c.finished) continue;
        if (!target_) break;
        float d = c.action->getDuration();
        // With children of 1 s and 4 s, update(0.5) means 2 s: the first ends and the second gets
        // 2 / 4 = 0.5.
        if (time + kEps >= d) {
            c.action->update(1.0f);
            if (c.finished) continue;
            c.finished = true;
            c.action->stop();
        } else {
            c.action->update(localProgress(time, d));
        }
    }
    release();
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) return nullptr;
    Repeat* r = new Repeat;
    action->retain();
    r->inner_ = action;
    r->times_ = times;
    // With times 0 the duration is 0 and update never starts the child.
    r->setDuration(action->getDuration() * static_cast<float>(times));
    return finishActionCreate(r, true);
}

Repeat::~Repeat() { inner_->release(); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerRunning_ = false;
}

void Repeat::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float t) {
    retain();
    double time = static_cast<double>(t) * duration_;
    if (t >= 1.0f) time = duration_;
    double d = inner_->getDuration();
    // One update can finish several rounds: for a 1 s child repeated 3 times, update(0.8) means
    // 2.4 s, so two rounds end and the third gets about 0.4. A child of no length runs all its
    // rounds in the first update.
    while (completed_ < times_ && target_) {
        if (!innerRunning_) {
            innerRunning_ = true;
            inner_->startWithTarget(target_);
            if (!target_) break;
        }
        double end = d * (completed_ + 1);
        if (time + kEps >= end) {
            inner_->update(1.0f);
            // stop has already ended the child, so ending it here would do so twice and count a
            // round that was cut short.
            if (!innerRunning_) break;  // stopped from inside
            innerRunning_ = false;
            inner_->stop();
            ++completed_;
            continue;
        }
        inner_->update(localProgress(time - d * completed_, static_cast<float>(d)));
        break;
    }
    release();
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    RepeatForever* r = new RepeatForever;
    action->retain();
    r->inner_ = action;
    return finishActionCreate(r, true);
}

RepeatForever::~RepeatForever() { inner_->release(); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    retain();
    inner_->step(dt);
    if (target_ && inner_->isDone()) {
        // Read before the restart, while the child still holds the count of the round that ended:
        // 1.2 s elapsed of 1 s leaves 0.2 s for the new round.
        double over = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        // Stopping the child may also have stopped this action, and then there is nothing to
        // restart on.
        if (target_) {
            inner_->startWithTarget(target_);
            // A child of no length is not stepped again here, and at most one restart happens in a
            // call, so a step always returns.
            if (over > 0.0 && inner_->getDuration() > 0.0f) inner_->step(static_cast<float>(over));
        }
    }
    release();
}

}  // namespace eng
