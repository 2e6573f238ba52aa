#pragma once
// Base of every action run on a node. The action manager steps running
// actions once per frame; an action that reports done is stopped and removed.
#include "engine/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Called when the action starts running on `target`.
    virtual void startWithTarget(Node* target) { target_ = target; originalTarget_ = target; }
    // Called when the action stops, finished or not.
    virtual void stop() { target_ = nullptr; }
    virtual bool isDone() const { return true; }
    // One frame of `dt` seconds.
    virtual void step([[maybe_unused]] float dt) {}
    // Progress from 0 to 1 (for timed actions).
    virtual void update(float) override {}

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

}  // namespace eng
