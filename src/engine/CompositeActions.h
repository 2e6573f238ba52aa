#pragma once
// Actions made of other actions.
//
// Sequence: its children one after the other; a child starts when the one
// before it has ended (a frame that crosses the end of one child finishes it
// and carries the rest of the frame into the next). Instant children act when
// the sequence's time reaches them.
// Spawn: its children at the same time; it lasts as long as the longest.
// Repeat: one child n times; RepeatForever: one timed child without end (it
// restarts the child with the time left over from the frame that ended it).
// Every child is retained. When a child removes the node (RemoveSelf), the
// composite stops at once.
#include <initializer_list>
#include <vector>

#include "engine/ActionInterval.h"

namespace eng {

class Sequence : public ActionInterval {
public:
    // Null entries are skipped; an empty list answers null.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Sequence() = default;
    struct Child {
        FiniteTimeAction* action;
        float start;
        bool started = false;
        bool finished = false;
    };
    std::vector<Child> children_;
};

class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Spawn() = default;
    struct Child {
        FiniteTimeAction* action;
        bool finished = false;
    };
    std::vector<Child> children_;
};

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Repeat() = default;
    FiniteTimeAction* inner_ = nullptr;
    unsigned int times_ = 0;
    unsigned int completed_ = 0;
    bool innerRunning_ = false;
};

class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;
    ActionInterval* getInnerAction() const { return inner_; }

private:
    RepeatForever() = default;
    ActionInterval* inner_ = nullptr;
};

}  // namespace eng
