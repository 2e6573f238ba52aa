#pragma once
// Eases: run a timed action with its progress bent. With rate r, EaseIn
// applies t^r (slow start) and EaseOut t^(1/r) (slow end); both start at 0
// and end at 1, so the eased action ends where the plain one would.
#include "engine/ActionInterval.h"

namespace eng {

class EaseRateAction : public ActionInterval {
public:
    ~EaseRateAction() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    float getRate() const { return rate_; }
    ActionInterval* getInnerAction() const { return inner_; }

protected:
    EaseRateAction() = default;
    bool initWithAction(ActionInterval* action, float rate);

    ActionInterval* inner_ = nullptr;
    float rate_ = 1.0f;
};

class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    void update(float t) override;
};

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    void update(float t) override;
};

}  // namespace eng
