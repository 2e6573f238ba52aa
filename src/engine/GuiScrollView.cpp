/*
 * Scrolls by moving an inner container that holds the children behind a clipping view. Touches on
 * the view and touches reported by child widgets run the same press, move and release logic. A
 * release starts either a bounce back to the edge or a coast that slows down, and update advances
 * both frame by frame. create runs init before handing out the view, and the scrolling code relies
 * on the container made there.
 */
#include "engine/GuiScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/EaseActions.h"
#include "engine/IntervalActions.h"

namespace eng {
namespace gui {

ScrollView::ScrollView() { clipping_ = true; }

ScrollView* ScrollView::create() {
    ScrollView* v = new ScrollView;
    if (!v->init()) {
        delete v;
        return nullptr;
    }
    v->autorelease();
    return v;
}

bool ScrollView::init() {
    innerContainer_ = Layout::create();
    // Calls the base version directly: innerContainer_ is already set, so this class's addChild
    // would add the container to itself.
    Layout::addChild(innerContainer_, 0, kInvalidTag);
    touchEnabled_ = true;
    scheduleUpdate();
    return true;
}

void ScrollView::setContentSize(const Size& size) {
    Layout::setContentSize(size);
    // Passing the container its own size again widens it if the view has outgrown it and puts its
    // top back on the view's top.
    if (innerContainer_) setInnerContainerSize(innerContainer_->getContentSize());
}

void ScrollView::setInnerContainerSize(const Size& size) {
    if (!innerContainer_) return;
    Size s(std::max(size.width, contentSize_.width), std::max(size.height, contentSize_.height));
    innerContainer_->setContentSize(s);
    // A view 300 high with a container 800 high gives y = -500, which shows the top of the
    // content.
    innerContainer_->setPosition(Point(0.0f, contentSize_.height - s.height));
}

const Size& ScrollView::getInnerContainerSize() const { return innerContainer_->getContentSize(); }

void ScrollView::addChild(Node* child, int zOrder, int tag) {
    if (innerContainer_) {
        innerContainer_->addChild(child, zOrder, tag);
    } else {
        Layout::addChild(child, zOrder, tag);
    }
}

void ScrollView::sendEvent(ScrollViewEventType type) {
    if (eventTarget_ && eventSelector_) (eventTarget_->*eventSelector_)(this, type);
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    stopAutoScrollChildren();
    stopBounceChildren();
    const float range = innerContainer_->getContentSize().width - contentSize_.width;
    // With 500 points of hidden width, 100 percent gives x = -500 and 50 percent gives -250. The
    // height is kept and no event is sent.
    innerContainer_->setPosition(Point(-range * percent / 100.0f, innerContainer_->getPosition().y));
}

void ScrollView::jumpToRight() { jumpToPercentHorizontal(100.0f); }

void ScrollView::moveChildren(float dx, float dy) {
    innerContainer_->setPosition(innerContainer_->getPosition() + Point(dx, dy));
}

// Moves the container by the given step and reports edges to the listener. False means that the
// step was cut at an edge, or that the view has no direction; autoScrollChildren ends its coast on
// that answer. With bounce enabled the step is not cut, so the content can run past the edge and
// be pulled back later.
bool ScrollView::scrollChildren(float dx, float dy) {
    sendEvent(SCROLLVIEW_EVENT_SCROLLING);
    if (direction_ == SCROLLVIEW_DIR_NONE) return false;
    const Point& p = innerContainer_->getPosition();
    const Size& s = innerContainer_->getContentSize();
    float left = p.x, right = p.x + s.width, bottom = p.y, top = p.y + s.height;
    bool stopped = false;
    if (dy != 0.0f) {
        if (bottom + dy >= getBottomBoundary()) {
            sendEvent(SCROLLVIEW_EVENT_SCROLL_TO_BOTTOM);
            if (!bounceEnabled_) {
                // Cuts the step to the gap that is left: with the boundary at 0, the bottom at -5
                // and a step of 20, it becomes 5. The zero keeps a container already past the edge
                // from being pulled back here.
                dy = std::max(0.0f, getBottomBoundary() - bottom);
                stopped = true;
            }
        } else if (top + dy <= getTopBoundary()) {
            sendEvent(SCROLLVIEW_EVENT_SCROLL_TO_TOP);
            if (!bounceEnabled_) {
                dy = std::min(0.0f, getTopBoundary() - top);
                stopped = true;
            }
        }
    }
    if (dx != 0.0f) {
        if (right + dx <= getRightBoundary()) {
            sendEvent(SCROLLVIEW_EVENT_SCROLL_TO_RIGHT);
            if (!bounceEnabled_) {
                // The horizontal cut has its signs turned round, as the right edge is reached by
                // moving left, with a negative step.
                dx = std::min(0.0f, getRightBoundary() - right);
                stopped = true;
            }
        } else if (left + dx >= getLeftBoundary()) {
            sendEvent(SCROLLVIEW_EVENT_SCROLL_TO_LEFT);
            if (!bounceEnabled_) {
                dx = std::max(0.0f, getLeftBoundary() - left);
                stopped = true;
            }
        }
    }
    moveChildren(dx, dy);
    return !stopped;
}

void ScrollView::startAutoScrollChildrenWithOriginalSpeed(const Point& direction, float speed, bool attenuated,
                                                          float acceleration) {
    stopAutoScrollChildren();
    autoScrollDir_ = direction;
    autoScrollOriginalSpeed_ = speed;
    autoScrollAttenuated_ = attenuated;
    autoScrollAcceleration_ = acceleration;
    autoScrollAddUpTime_ = 0.0f;
    autoScroll_ = true;
}

void ScrollView::stopAutoScrollChildren() {
    autoScroll_ = false;
    autoScrollOriginalSpeed_ = 0.0f;
    autoScrollAddUpTime_ = 0.0f;
}

void ScrollView::autoScrollEnded() {
    stopAutoScrollChildren();
    // Checked after the coast is stopped, so a container left past an edge starts its way back
    // with no coast still pushing it.
    checkNeedBounce();
}

void ScrollView::autoScrollChildren(float dt) {
    float step;
    if (autoScrollAttenuated_) {
        float previous = autoScrollAddUpTime_;
        autoScrollAddUpTime_ += dt;
        // Ends once the speed at the end of this frame would reach zero; otherwise the container
        // would start to run backwards.
        if (autoScrollOriginalSpeed_ + autoScrollAcceleration_ * autoScrollAddUpTime_ <= 0.0f) {
            autoScrollEnded();
            return;
        }
        // Uses the mean speed of the frame, which makes the distance exact for a steady slowdown
        // at any frame rate. From 1000 with an acceleration of -1000, a first frame of 0.1 s has a
        // mean of 950 and moves 95.
        step = (autoScrollOriginalSpeed_ + autoScrollAcceleration_ * (2.0f * previous + dt) / 2.0f) * dt;
    } else {
        step = autoScrollOriginalSpeed_ * dt;
    }
    if (!scrollChildren(autoScrollDir_.x * step, autoScrollDir_.y * step)) autoScrollEnded();
}

// The position the container should come to rest at: the current one, with each side that leaves a
// gap moved back to its boundary. Nothing is moved here.
Point ScrollView::restingPosition() const {
    Point p = innerContainer_->getPosition();
    const Size& s = innerContainer_->getContentSize();
    if (p.y > getBottomBoundary()) p.y = getBottomBoundary();
    if (p.y + s.height < getTopBoundary()) p.y = getTopBoundary() - s.height;
    if (p.x > getLeftBoundary()) p.x = getLeftBoundary();
    if (p.x + s.width < getRightBoundary()) p.x = getRightBoundary() - s.width;
    return p;
}

// Answers true only when a bounce was started, which endRecordSlidAction uses to leave out the
// coast.
bool ScrollView::checkNeedBounce() {
    if (!bounceEnabled_) return false;
    Point target = restingPosition();
    Point gap = target - innerContainer_->getPosition();
    float distance = gap.length();
    // Also guards the division below, since a container at rest has a distance of zero.
    if (distance <= 0.0f) return false;
    bounceTarget_ = target;
    bounceDir_ = gap / distance;
    // The speed grows with the distance, so every bounce takes about kBounceDuration.
    bounceSpeed_ = distance / kBounceDuration;
    bouncing_ = true;
    return true;
}

void ScrollView::bounceChildren(float dt) {
    if (bounceSpeed_ <= 0.0f) {
        stopBounceChildren();
        return;
    }
    float remaining = bounceTarget_.distance(innerContainer_->getPosition());
    float step = bounceSpeed_ * dt;
    // The last step lands on the target itself, so a long frame cannot overshoot and rounding
    // leaves no gap.
    if (step >= remaining) {
        innerContainer_->setPosition(bounceTarget_);
        stopBounceChildren();
        return;
    }
    moveChildren(bounceDir_.x * step, bounceDir_.y * step);
}

void ScrollView::recordSlidTime(float dt) {
    // Counts only while a touch is down; the sum is the divisor for the speed at release.
    if (touchPressed_) slidTime_ += dt;
}

void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
    const float p = std::min(100.0f, std::max(0.0f, percent));
    // The position at 0 percent, with the container's top on the top boundary; 100 percent is y =
    // 0. With a boundary of 300 and a height of 800 this is -500, and 25 percent gives -375.
    const float lowest = getTopBoundary() - innerContainer_->getContentSize().height;
    const Point target(innerContainer_->getPosition().x, lowest * (1.0f - p / 100.0f));
    // The coast, the bounce and any running action are stopped first, since each would keep
    // setting the same position against the new move.
    stopAutoScrollChildren();
    stopBounceChildren();
    innerContainer_->stopAllActions();
    ActionInterval* move = MoveTo::create(time, target);
    innerContainer_->runAction(attenuated ? static_cast<ActionInterval*>(EaseOut::create(move, 2.0f)) : move);
}

void ScrollView::update(float dt) {
    // The coast comes first: if it ends past an edge it starts a bounce, which takes its first
    // step in this same frame.
    if (autoScroll_) autoScrollChildren(dt);
    if (bouncing_) bounceChildren(dt);
    recordSlidTime(dt);
}

// A press catches a container that is still coasting or bouncing, and starts the measurement of a
// new drag.
void ScrollView::handlePressLogic(const Point& point) {
    stopAutoScrollChildren();
    stopBounceChildren();
    touchBeganPoint_ = point;
    touchMovingPoint_ = point;
    touchPressed_ = true;
    slidTime_ = 0.0f;
}

void ScrollView::handleMoveLogic(const Point& point) {
    // Measured from the last point, not from where the touch began, as the earlier part has
    // already been applied.
    Point delta = point - touchMovingPoint_;
    touchMovingPoint_ = point;
    switch (direction_) {
        case SCROLLVIEW_DIR_VERTICAL: scrollChildren(0.0f, delta.y); break;
        case SCROLLVIEW_DIR_HORIZONTAL: scrollChildren(delta.x, 0.0f); break;
        case SCROLLVIEW_DIR_BOTH: scrollChildren(delta.x, delta.y); break;
        default: break;
    }
}

void ScrollView::handleReleaseLogic(const Point& point) {
    touchEndedPoint_ = point;
    touchPressed_ = false;
    endRecordSlidAction();
}

void ScrollView::endRecordSlidAction() {
    // The order matters: the bounce is tried first and wins over a coast. A release before any
    // update has a time of zero and must stop here, because the speed is divided by it.
    if (checkNeedBounce() || !inertiaScrollEnabled_ || slidTime_ <= 0.0f) return;
    Point d = touchEndedPoint_ - touchBeganPoint_;
    // Movement across the scroll direction is dropped, so it adds nothing to the speed.
    if (direction_ == SCROLLVIEW_DIR_VERTICAL) d.x = 0.0f;
    if (direction_ == SCROLLVIEW_DIR_HORIZONTAL) d.y = 0.0f;
    float length = d.length();
    if (direction_ == SCROLLVIEW_DIR_NONE || length <= 0.0f) return;
    // The mean speed of the whole drag: 200 points in 0.25 s give 800 per second, unless the cap
    // is lower.
    float speed = std::min(length / slidTime_, kMaxCoastSpeed);
    startAutoScrollChildrenWithOriginalSpeed(d / length, speed, true, -kCoastDeceleration);
}

void ScrollView::onTouchBegan(const Point& point) {
    Layout::onTouchBegan(point);
    handlePressLogic(point);
}

void ScrollView::onTouchMoved(const Point& point) {
    Layout::onTouchMoved(point);
    handleMoveLogic(point);
}

void ScrollView::onTouchEnded(const Point& point) {
    Layout::onTouchEnded(point);
    handleReleaseLogic(point);
}

void ScrollView::onTouchCancelled(const Point& point) {
    Layout::onTouchCancelled(point);
    // A cancelled touch must be released too, or the press would stay on and a container past its
    // edge would not bounce back.
    handleReleaseLogic(point);
}

// Takes the touch of a child widget as if it had begun on the view, so a drag that starts on a
// child scrolls as well.
void ScrollView::checkChildInfo(int event, Widget* sender, const Point& point) {
    switch (event) {
        case TOUCH_EVENT_BEGAN: handlePressLogic(point); break;
        case TOUCH_EVENT_MOVED:
            if (sender && direction_ != SCROLLVIEW_DIR_NONE &&
                point.distance(touchBeganPoint_) > kChildFocusDistance) {
                sender->setFocused(false);
            }
            handleMoveLogic(point);
            break;
        case TOUCH_EVENT_ENDED:
        case TOUCH_EVENT_CANCELED: handleReleaseLogic(point); break;
        default: break;
    }
}

}  // namespace gui
}  // namespace eng
