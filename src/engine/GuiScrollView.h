#pragma once
// The GUI scroll view: a clipping layout over a larger inner container that a
// finger drags, with coasting after a release and a bounce back from the ends.
//
// Geometry, in the view's own space: the view is its content size; the inner
// container (a layout anchored at its bottom-left corner, never smaller than
// the view) rests between the boundaries: its top edge not below the top
// boundary (the view's height), its bottom edge not above the bottom boundary
// (0), its left edge not right of the left boundary (0) and its right edge not
// left of the right boundary (the view's width). The bounce boundaries are the
// same lines. Resizing the container puts its top-left corner on the view's.
//
// Touch: the view is touch-enabled; a touch on the view itself, or on any
// widget inside it (through `checkChildInfo`, which takes the focus from that
// widget once the finger has moved more than kChildFocusDistance from where it
// began, unless the direction is none: a view that cannot scroll leaves the
// drag to the widget), presses, drags and releases the container:
//   press:   coasting and bouncing stop; the slide's start point is kept and its
//            time starts from 0, growing with every frame until the release;
//   drag:    the container moves by the finger's delta along the direction
//            (`scrollChildren`);
//   release: `endRecordSlidAction`: a container past an end bounces back;
//            otherwise, with inertia on and a slide longer than 0, it coasts
//            from the slide's average speed (at most kMaxCoastSpeed) and slows by
//            kCoastDeceleration each second.
// `scrollChildren(dx, dy)` sends the scrolling event; with bouncing on the
// container moves freely and reaching an end sends that end's event; with
// bouncing off it stops at the boundaries, sends the end's event and answers
// false. Coasting (`autoScrollChildren`) stops when its speed reaches 0 or a
// step answers false; then a container past an end bounces back.
// A bounce moves the container back to the nearest resting place in
// kBounceDuration seconds, in a straight line.
// Everything runs from the view's per-frame update, scheduled by `init`.
#include "engine/GuiWidget.h"

namespace eng {
namespace gui {

enum ScrollDirection {
    SCROLLVIEW_DIR_NONE = 0,
    SCROLLVIEW_DIR_VERTICAL = 1,
    SCROLLVIEW_DIR_HORIZONTAL = 2,
    SCROLLVIEW_DIR_BOTH = 3
};

enum ScrollViewEventType {
    SCROLLVIEW_EVENT_SCROLL_TO_TOP = 0,
    SCROLLVIEW_EVENT_SCROLL_TO_BOTTOM = 1,
    SCROLLVIEW_EVENT_SCROLL_TO_LEFT = 2,
    SCROLLVIEW_EVENT_SCROLL_TO_RIGHT = 3,
    SCROLLVIEW_EVENT_SCROLLING = 4
};

using ScrollViewEventSelector = void (Ref::*)(Ref* sender, ScrollViewEventType type);
template <class T>
ScrollViewEventSelector scrollViewEventSelector(void (T::*f)(Ref*, ScrollViewEventType)) {
    return static_cast<ScrollViewEventSelector>(f);
}

class ScrollView : public Layout {
public:
    static constexpr float kBounceDuration = 0.3f;        // seconds
    static constexpr float kMaxCoastSpeed = 1000.0f;      // points per second
    static constexpr float kCoastDeceleration = 1000.0f;  // points per second per second
    static constexpr float kChildFocusDistance = 5.0f;    // points

    static ScrollView* create();
    bool init() override;

    // The view's size; the container grows to it when smaller.
    void setContentSize(const Size& size) override;
    Layout* getInnerContainer() const { return innerContainer_; }
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;

    void setDirection(ScrollDirection direction) { direction_ = direction; }
    ScrollDirection getDirection() const { return direction_; }
    void setBounceEnabled(bool enabled) { bounceEnabled_ = enabled; }
    bool isBounceEnabled() const { return bounceEnabled_; }
    void setInertiaScrollEnabled(bool enabled) { inertiaScrollEnabled_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertiaScrollEnabled_; }

    float getTopBoundary() const { return contentSize_.height; }
    float getBottomBoundary() const { return 0.0f; }
    float getLeftBoundary() const { return 0.0f; }
    float getRightBoundary() const { return contentSize_.width; }
    float getBounceTopBoundary() const { return getTopBoundary(); }
    float getBounceBottomBoundary() const { return getBottomBoundary(); }
    float getBounceLeftBoundary() const { return getLeftBoundary(); }
    float getBounceRightBoundary() const { return getRightBoundary(); }

    // Nodes added to the view go into the inner container.
    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

    // The listener's target is not retained.
    void addEventListenerScrollView(Ref* target, ScrollViewEventSelector selector) {
        eventTarget_ = target;
        eventSelector_ = selector;
    }

    // Jumps without moving through the way (no event is sent; coasting and
    // bouncing stop): to a horizontal place from 0 (the left end, the
    // container's left edge on the left boundary) to 100 (the right end), or
    // to the right end.
    void jumpToPercentHorizontal(float percent);
    void jumpToRight();

    // Coasting along a direction (normalised) at a speed in points per second;
    // attenuated, the speed changes by `acceleration` each second.
    void startAutoScrollChildrenWithOriginalSpeed(const Point& direction, float speed, bool attenuated,
                                                  float acceleration);
    virtual void stopAutoScrollChildren();
    // Moves the container in `time` seconds (slowing towards the end when
    // attenuated) to `percent` of its vertical travel: 0 its top edge on the
    // view's top, 100 its bottom edge on the view's bottom; a percent outside
    // 0 .. 100 stops at the nearer end.
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    bool isAutoScrolling() const { return autoScroll_; }
    bool isBouncing() const { return bouncing_; }
    // Seconds since the press of the touch in progress (or of the last one).
    float getSlidTime() const { return slidTime_; }

    void update(float dt) override;

    void onTouchBegan(const Point& point) override;
    void onTouchMoved(const Point& point) override;
    void onTouchEnded(const Point& point) override;
    void onTouchCancelled(const Point& point) override;
    void checkChildInfo(int event, Widget* sender, const Point& point) override;

protected:
    ScrollView();

    // Moves the container; false when it was stopped at a boundary.
    virtual bool scrollChildren(float dx, float dy);
    virtual void autoScrollChildren(float dt);
    virtual void bounceChildren(float dt);
    virtual void handlePressLogic(const Point& point);
    virtual void handleMoveLogic(const Point& point);
    virtual void handleReleaseLogic(const Point& point);
    virtual void endRecordSlidAction();

    // Starts a bounce back when the container lies past an end; answers whether it did.
    bool checkNeedBounce();
    void stopBounceChildren() { bouncing_ = false; }
    // Adds the frame's time to the slide while a touch is down.
    void recordSlidTime(float dt);
    void moveChildren(float dx, float dy);
    void sendEvent(ScrollViewEventType type);
    // What happens once coasting has stopped: a container past an end bounces back.
    void autoScrollEnded();

    Layout* innerContainer_ = nullptr;  // a child
    ScrollDirection direction_ = SCROLLVIEW_DIR_VERTICAL;
    bool bounceEnabled_ = false;
    bool inertiaScrollEnabled_ = true;

    Point touchBeganPoint_;
    Point touchMovingPoint_;  // the previous point of the drag
    Point touchEndedPoint_;
    bool touchPressed_ = false;
    float slidTime_ = 0.0f;

    bool autoScroll_ = false;
    Point autoScrollDir_;
    float autoScrollOriginalSpeed_ = 0.0f;
    float autoScrollAcceleration_ = 0.0f;
    bool autoScrollAttenuated_ = false;
    float autoScrollAddUpTime_ = 0.0f;

    bool bouncing_ = false;
    Point bounceDir_;
    float bounceSpeed_ = 0.0f;
    Point bounceTarget_;

private:
    // Where the container may rest nearest to where it is now.
    Point restingPosition() const;

    Ref* eventTarget_ = nullptr;
    ScrollViewEventSelector eventSelector_ = nullptr;
};

}  // namespace gui
}  // namespace eng
