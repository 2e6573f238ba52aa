#pragma once
// A view over a larger container that a finger drags.
//
// The view is the scroll view's own content size (`setViewSize` and
// `setContentSize` are the same). The container is its one child, anchored at
// its bottom-left corner; nodes added to the scroll view go into the
// container. The content offset is the container's position in the view: (0,0)
// puts the container's bottom-left corner on the view's, and the offsets that
// keep the view covered run from the minimum, view size - container size x
// zoom (the container's top or right end shown), to the maximum, (0,0).
// Along an axis where the container is no larger than the view the minimum
// lies above the maximum; the resting offset is then the one that puts the
// container's top (vertical) or left (horizontal) edge on the view's.
//
// Touch: the view is touch-enabled, swallowing, at priority 0, and serves one
// touch at a time. A touch that begins inside the view, visible with all its
// ancestors, is claimed; moving it drags the container by the finger's delta
// along the view's direction (freely past the ends when bounceable, otherwise
// held within the offsets); outside the view it drags nothing. On release or cancel a container past the ends
// glides back to the nearest resting offset in kBounceDuration seconds; there
// is no coasting.
//
// The delegate (not retained) hears of every change of the offset
// (`scrollViewDidScroll`) and of the zoom (`scrollViewDidZoom`). An animated
// change moves linearly, one step per frame, and ends exactly on the target.
#include "engine/Layer.h"

namespace eng {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView*) {}
    virtual void scrollViewDidZoom(ScrollView*) {}
};

enum class ScrollViewDirection { None, Horizontal, Vertical, Both };

class ScrollView : public Layer {
public:
    static constexpr float kDefaultViewWidth = 200.0f;
    static constexpr float kDefaultViewHeight = 200.0f;
    static constexpr float kAnimationDuration = 0.15f;  // setContentOffset(offset, true)
    static constexpr float kBounceDuration = 0.15f;

    // A view of the default size over a new empty container.
    static ScrollView* create();
    // A view of that size over the container (a new empty one when null).
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container);

    const Size& getViewSize() const { return contentSize_; }
    void setViewSize(const Size& size) { setContentSize(size); }
    Node* getContainer() const { return container_; }
    // Replaces the container (the old one is removed); null is refused.
    void setContainer(Node* container);

    ScrollViewDirection getDirection() const { return direction_; }
    virtual void setDirection(ScrollViewDirection direction) { direction_ = direction; }
    bool isBounceable() const { return bounceable_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }

    Point getContentOffset() const;
    // Moves the container at once, or over kAnimationDuration when animated.
    void setContentOffset(const Point& offset, bool animated = false);
    // Moves the container over `seconds` (at once when 0 or less).
    void setContentOffsetInDuration(const Point& offset, float seconds);
    bool isAnimatingOffset() const { return animating_; }
    Point minContainerOffset() const;
    Point maxContainerOffset() const;
    // The nearest offset at which the view may rest.
    Point restingOffset(const Point& offset) const;

    float getZoomScale() const;
    void setZoomScale(float scale);

    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    bool isDragging() const { return dragging_; }
    // The claimed touch has moved since it began.
    bool isTouchMoved() const { return touchMoved_; }

    using Layer::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

protected:
    ScrollView() = default;
    ~ScrollView() override;

    // Called after every change of the offset; tells the delegate.
    virtual void didScroll();
    // The touch's location in the view's space.
    Point touchInView(const Touch* touch) const;
    bool isInView(const Point& viewPoint) const;
    void stopAnimatedOffset();
    void finishTouch();

    Node* container_ = nullptr;  // a child
    ScrollViewDirection direction_ = ScrollViewDirection::Both;
    bool bounceable_ = true;
    ScrollViewDelegate* delegate_ = nullptr;
    Touch* touch_ = nullptr;  // the claimed touch, retained
    bool dragging_ = false;
    bool touchMoved_ = false;

private:
    void stepAnimatedOffset(float dt);

    bool animating_ = false;
    Point animationFrom_;
    Point animationTo_;
    float animationDuration_ = 0.0f;
    float animationElapsed_ = 0.0f;
};

}  // namespace eng
