/*
 * Changes a node's position, rotation, scale or opacity gradually over a duration. startWithTarget
 * records the node's current value, and update computes the new one from that start and the
 * fraction t, so rounding errors do not build up from frame to frame. startWithTarget therefore
 * has to come before update, and it reads fresh values whenever an action is started again.
 */
#include "engine/IntervalActions.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/RGBAProtocol.h"

namespace eng {

DelayTime* DelayTime::create(float seconds) {
    DelayTime* a = new DelayTime;
    a->setDuration(seconds);
    return finishActionCreate(a, true);
}

MoveBy* MoveBy::create(float seconds, const Point& delta) {
    MoveBy* a = new MoveBy;
    a->setDuration(seconds);
    a->delta_ = delta;
    return finishActionCreate(a, true);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target ? target->getPosition() : Point();
}

// From (10, 0) with a delta of (100, 0), t = 0.25 gives (35, 0). Position changes made by others
// meanwhile are overwritten.
void MoveBy::update(float t) {
    if (target_) target_->setPosition(start_ + delta_ * t);
}

MoveTo* MoveTo::create(float seconds, const Point& position) {
    MoveTo* a = new MoveTo;
    a->setDuration(seconds);
    a->end_ = position;
    return finishActionCreate(a, true);
}

void MoveTo::startWithTarget(Node* target) {
    // Must come first, since it sets the start_ that the delta is measured from. MoveBy::update
    // then does the moving.
    MoveBy::startWithTarget(target);
    delta_ = end_ - start_;
}

RotateBy* RotateBy::create(float seconds, float degrees) {
    RotateBy* a = new RotateBy;
    a->setDuration(seconds);
    a->angle_ = degrees;
    return finishActionCreate(a, true);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target ? target->getRotation() : 0.0f;
}

void RotateBy::update(float t) {
    // The angle is not wrapped: 350 turned by 20 ends at 370.
    if (target_) target_->setRotation(start_ + angle_ * t);
}

ScaleTo* ScaleTo::create(float seconds, float scale) { return create(seconds, scale, scale); }

ScaleTo* ScaleTo::create(float seconds, float scaleX, float scaleY) {
    ScaleTo* a = new ScaleTo;
    a->setDuration(seconds);
    a->endX_ = scaleX;
    a->endY_ = scaleY;
    return finishActionCreate(a, true);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target ? target->getScaleX() : 1.0f;
    startY_ = target ? target->getScaleY() : 1.0f;
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(startX_ + (endX_ - startX_) * t);
    target_->setScaleY(startY_ + (endY_ - startY_) * t);
}

ScaleBy* ScaleBy::create(float seconds, float factor) { return create(seconds, factor, factor); }

ScaleBy* ScaleBy::create(float seconds, float factorX, float factorY) {
    ScaleBy* a = new ScaleBy;
    a->setDuration(seconds);
    a->factorX_ = factorX;
    a->factorY_ = factorY;
    return finishActionCreate(a, true);
}

void ScaleBy::startWithTarget(Node* target) {
    // The end scale needs the start values read here. A scale of 2 with factor 3 ends at 6;
    // started again, it goes from 6 to 18.
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

FadeTo* FadeTo::create(float seconds, uint8_t opacity) {
    FadeTo* a = new FadeTo;
    a->setDuration(seconds);
    a->to_ = opacity;
    return finishActionCreate(a, true);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A node without opacity support gives null, and update then does nothing.
    rgba_ = dynamic_cast<RGBAProtocol*>(target);
    from_ = rgba_ ? rgba_->getOpacity() : 255;
}

void FadeTo::update(float t) {
    if (!target_ || !rgba_) return;
    float value = static_cast<float>(from_) + (static_cast<float>(to_) - static_cast<float>(from_)) * t;
    // Rounds to the nearest step: halfway from 255 to 0 is 127.5, which gives 128. For t from 0 to
    // 1 the value stays within the byte's range.
    rgba_->setOpacity(static_cast<uint8_t>(std::lround(value)));
}

FadeIn* FadeIn::create(float seconds) {
    FadeIn* a = new FadeIn;
    a->setDuration(seconds);
    // Only the end is set. The fade begins at the node's current opacity, so a node already at 255
    // shows no change unless it is made transparent first.
    a->to_ = 255;
    return finishActionCreate(a, true);
}

FadeOut* FadeOut::create(float seconds) {
    FadeOut* a = new FadeOut;
    a->setDuration(seconds);
    a->to_ = 0;
    return finishActionCreate(a, true);
}

}  // namespace eng
