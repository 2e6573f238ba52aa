/*
 * Moves one container node inside the view, by touch or by code, and tells the delegate after each
 * move. A claimed touch stops a running glide and drags the container; when it ends, finishTouch()
 * compares the offset with restingOffset() and starts a glide if they differ. Glides are stepped
 * by a selector that is scheduled only while animating_ is true. Moving, clamping and zooming use
 * container_ without a null check, so initWithViewSize() must have succeeded first.
 */
#include "engine/ScrollView.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Touch.h"

namespace eng {

ScrollView* ScrollView::create() { return create(Size(kDefaultViewWidth, kDefaultViewHeight), nullptr); }

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    ScrollView* v = new ScrollView;
    if (!v->initWithViewSize(viewSize, container)) {
        delete v;
        return nullptr;
    }
    v->autorelease();
    return v;
}

bool ScrollView::init() { return initWithViewSize(Size(kDefaultViewWidth, kDefaultViewHeight), nullptr); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    ignoreAnchorPointForPosition_ = false;
    anchorPoint_ = Point(0.0f, 0.0f);
    touchPriority_ = 0;
    swallowsTouches_ = true;
    touchEnabled_ = true;
    setContentSize(viewSize);
    if (!container) {
        Layer* layer = Layer::create();
        if (!layer) return false;
        // A 0 x 0 container in a 200 x 200 view has its resting offset at (0, 200) until it is
        // given a size.
        layer->setContentSize(Size());
        container = layer;
    }
    // A node that already has a parent is refused; container_ then stays null, this returns false
    // and create() yields null.
    setContainer(container);
    return container_ != nullptr;
}

ScrollView::~ScrollView() { releaseAndClear(touch_); }

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    if (container->getParent()) {
        ENG_ASSERT_LOG("setContainer: the container already has a parent");
        return;
    }
    if (container_) Layer::removeChild(container_, true);
    container_ = container;
    container_->ignoreAnchorPointForPosition(false);
    container_->setAnchorPoint(Point(0.0f, 0.0f));
    if (Layer* layer = dynamic_cast<Layer*>(container_)) layer->setTouchEnabled(false);
    Layer::addChild(container_, 0, container_->getTag());
}

void ScrollView::addChild(Node* child, int zOrder, int tag) {
    // The container itself becomes a direct child of the view, and so does a node added before
    // there is a container.
    if (child && child != container_ && container_) {
        container_->addChild(child, zOrder, tag);
    } else {
        Layer::addChild(child, zOrder, tag);
    }
}

Point ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Point(); }

void ScrollView::setContentOffset(const Point& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimationDuration);
        return;
    }
    // A glide still running would overwrite this position on its next step. The offset is taken as
    // given, not held within the resting range.
    stopAnimatedOffset();
    container_->setPosition(offset);
    didScroll();
}

void ScrollView::setContentOffsetInDuration(const Point& offset, float seconds) {
    if (seconds <= 0.0f) {
        setContentOffset(offset, false);
        return;
    }
    stopAnimatedOffset();
    animating_ = true;
    animationFrom_ = getContentOffset();
    animationTo_ = offset;
    animationDuration_ = seconds;
    animationElapsed_ = 0.0f;
    schedule(scheduleSelector(&ScrollView::stepAnimatedOffset));
}

// Going from y -90 to 0 in 0.15 seconds with steps of 0.05, y becomes -60, -30 and then 0.
void ScrollView::stepAnimatedOffset(float dt) {
    animationElapsed_ += dt;
    // A step that ends within a microsecond of the duration is the last one.
    bool last = animationElapsed_ + 1e-6f >= animationDuration_;
    float t = std::min(1.0f, animationElapsed_ / animationDuration_);
    Point at = last ? animationTo_ : animationFrom_ + (animationTo_ - animationFrom_) * t;
    // Stopped before the delegate hears of the move, so a new glide started from its callback is
    // not cancelled here.
    if (last) stopAnimatedOffset();
    container_->setPosition(at);
    didScroll();
}

void ScrollView::stopAnimatedOffset() {
    if (!animating_) return;
    animating_ = false;
    unschedule(scheduleSelector(&ScrollView::stepAnimatedOffset));
}

Point ScrollView::minContainerOffset() const {
    const Size& c = container_->getContentSize();
    return Point(contentSize_.width - c.width * container_->getScaleX(),
                 contentSize_.height - c.height * container_->getScaleY());
}

Point ScrollView::maxContainerOffset() const { return Point(0.0f, 0.0f); }

// In a view 200 high, a container 500 high allows y from -300 to 0, so 40 becomes 0 and -350
// becomes -300. One 120 high has its minimum at 80, and y is then 80 whatever the offset.
Point ScrollView::restingOffset(const Point& offset) const {
    Point lo = minContainerOffset(), hi = maxContainerOffset();
    // A container no wider than the view rests on its left edge, one no
    // taller on its top edge.
    float x = lo.x > hi.x ? hi.x : std::max(lo.x, std::min(offset.x, hi.x));
    float y = lo.y > hi.y ? lo.y : std::max(lo.y, std::min(offset.y, hi.y));
    return Point(x, y);
}

float ScrollView::getZoomScale() const { return container_->getScaleX(); }

void ScrollView::setZoomScale(float scale) {
    container_->setScale(scale);
    if (delegate_) delegate_->scrollViewDidZoom(this);
}

void ScrollView::didScroll() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

Point ScrollView::touchInView(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

bool ScrollView::isInView(const Point& viewPoint) const {
    return Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(viewPoint);
}

bool ScrollView::onTouchBegan(Touch* touch) {
    if (touch_ || !isVisibleInTree() || !isInView(touchInView(touch))) return false;
    assignRetained(touch_, touch);
    // Lets the finger catch a container in mid-glide.
    stopAnimatedOffset();
    dragging_ = false;
    touchMoved_ = false;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (touch != touch_) return;
    Point now = touchInView(touch);
    Point before = convertToNodeSpace(touch->getPreviousLocation());
    Point delta = now - before;
    if (delta == Point()) return;
    touchMoved_ = true;
    // Movement outside the view is dropped, not saved up: a finger that comes back drags on from
    // the container's current place.
    if (!isInView(now)) {
        dragging_ = false;
        return;
    }
    dragging_ = true;
    // With direction None both parts are cleared and nothing moves, though the touch already
    // counts as moved.
    if (direction_ == ScrollViewDirection::Horizontal || direction_ == ScrollViewDirection::None) delta.y = 0.0f;
    if (direction_ == ScrollViewDirection::Vertical || direction_ == ScrollViewDirection::None) delta.x = 0.0f;
    if (delta == Point()) return;
    Point offset = getContentOffset() + delta;
    if (!bounceable_) offset = restingOffset(offset);
    container_->setPosition(offset);
    didScroll();
}

void ScrollView::finishTouch() {
    releaseAndClear(touch_);
    dragging_ = false;
    Point rest = restingOffset(getContentOffset());
    if (rest != getContentOffset()) setContentOffsetInDuration(rest, kBounceDuration);
}

void ScrollView::onTouchEnded(Touch* touch) {
    if (touch == touch_) finishTouch();
}

void ScrollView::onTouchCancelled(Touch* touch) {
    if (touch == touch_) finishTouch();
}

void ScrollView::onExit() {
    // Once the touch is dropped, a later end or cancel of it no longer matches touch_ and starts
    // no glide.
    releaseAndClear(touch_);
    dragging_ = false;
    Layer::onExit();
}

}  // namespace eng
