/*
 * Wraps a timed action and feeds it progress bent by a power curve. The base class retains the
 * inner action, takes over its duration and starts and stops it; the subclasses choose the
 * exponent.
 */
#include "engine/EaseActions.h"

#include <cmath>

namespace eng {

EaseRateAction::~EaseRateAction() {
    if (inner_) inner_->release();
}

bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
    // EaseOut divides by the rate, so zero is refused.
    if (!action || rate <= 0.0f) return false;
    action->retain();
    inner_ = action;
    rate_ = rate;
    setDuration(action->getDuration());
    return true;
}

void EaseRateAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseRateAction::stop() {
    inner_->stop();
    ActionInterval::stop();
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    EaseIn* e = new EaseIn;
    return finishActionCreate(e, e->initWithAction(action, rate));
}

void EaseIn::update(float t) {
    // With rate 2, progress 0.5 becomes 0.25 here and about 0.71 in EaseOut.
    if (target_) inner_->update(std::pow(t, rate_));
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    EaseOut* e = new EaseOut;
    return finishActionCreate(e, e->initWithAction(action, rate));
}

void EaseOut::update(float t) {
    if (target_) inner_->update(std::pow(t, 1.0f / rate_));
}

}  // namespace eng
