/*
 * Carries a touch from the group that claims it to the widget that handles it.
 * TouchGroup::onTouchBegan searches the tree under root_ once and keeps the hit in touched_; the
 * later phases go to that same widget wherever the finger is. The widget passes each phase to its
 * parent's checkChildInfo before calling its own listener. focused_ links the two steps: an
 * ancestor that clears it during a move or an end changes what the listener is told.
 */
#include "engine/GuiWidget.h"

#include "engine/Touch.h"

namespace eng {
namespace gui {

Widget::Widget() { anchorPoint_ = Point(0.5f, 0.5f); }

Widget* Widget::create() {
    Widget* w = new Widget;
    w->autorelease();
    return w;
}

bool Widget::hitTest(const Point& worldPoint) const {
    Point local = convertToNodeSpace(worldPoint);
    return Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(local);
}

void Widget::pushTouchEvent(TouchEventType type) {
    if (listenerTarget_ && listener_) (listenerTarget_->*listener_)(this, type);
}

Widget* Widget::getChildByName(const std::string& name) const {
    for (Ref* child : *children_) {
        Widget* widget = dynamic_cast<Widget*>(child);
        if (widget && widget->name_ == name) return widget;
    }
    return nullptr;
}

Widget* Widget::findWidgetByName(const std::string& name) const {
    for (Ref* child : *children_) {
        // A child that is not a widget is skipped with everything below it, so a widget under a
        // plain node is not found.
        Widget* widget = dynamic_cast<Widget*>(child);
        if (!widget) continue;
        if (widget->name_ == name) return widget;
        if (Widget* found = widget->findWidgetByName(name)) return found;
    }
    return nullptr;
}

Widget* Widget::findTouchTarget(const Point& worldPoint) {
    if (!visible_) return nullptr;
    // The children are searched even when this widget is not touch-enabled or the point lies
    // outside its rectangle.
    if (letsPointThrough(worldPoint)) {
        // The index is tested before it is decremented, so the unsigned counter never wraps: 3
        // children give 2, 1, 0 and an empty list gives no pass.
        for (unsigned int i = children_->count(); i-- > 0;) {
            Widget* child = dynamic_cast<Widget*>(children_->objectAtIndex(i));
            if (!child) continue;
            if (Widget* hit = child->findTouchTarget(worldPoint)) return hit;
        }
    }
    if (touchEnabled_ && hitTest(worldPoint)) return this;
    return nullptr;
}

void Widget::interceptTouchEvent(int event, const Point& point) {
    if (Widget* parent = dynamic_cast<Widget*>(parent_)) parent->checkChildInfo(event, this, point);
}

void Widget::checkChildInfo(int event, Widget* sender, const Point& point) {
    // The sender stays the widget that was touched, however many levels the phase climbs; the
    // climb ends at a parent that is not a widget.
    if (Widget* parent = dynamic_cast<Widget*>(parent_)) parent->checkChildInfo(event, sender, point);
}

void Widget::onTouchBegan(const Point& point) {
    focused_ = true;
    touchStartPos_ = point;
    touchMovePos_ = point;
    interceptTouchEvent(TOUCH_EVENT_BEGAN, point);
    pushTouchEvent(TOUCH_EVENT_BEGAN);
}

void Widget::onTouchMoved(const Point& point) {
    touchMovePos_ = point;
    interceptTouchEvent(TOUCH_EVENT_MOVED, point);
    // The focus is read after the ancestors were told, so the very move on which one of them takes
    // it is no longer reported.
    if (focused_) pushTouchEvent(TOUCH_EVENT_MOVED);
}

void Widget::onTouchEnded(const Point& point) {
    touchEndPos_ = point;
    interceptTouchEvent(TOUCH_EVENT_ENDED, point);
    // Read after the ancestors had their chance to take the focus, and cleared before the report,
    // so the listener already sees an unfocused widget.
    bool hadFocus = focused_;
    focused_ = false;
    pushTouchEvent(hadFocus ? TOUCH_EVENT_ENDED : TOUCH_EVENT_CANCELED);
}

void Widget::onTouchCancelled(const Point& point) {
    focused_ = false;
    interceptTouchEvent(TOUCH_EVENT_CANCELED, point);
    pushTouchEvent(TOUCH_EVENT_CANCELED);
}

Layout::Layout() { anchorPoint_ = Point(0.0f, 0.0f); }

bool Layout::letsPointThrough(const Point& worldPoint) const { return !clipping_ || hitTest(worldPoint); }

Layout* Layout::create() {
    Layout* l = new Layout;
    l->autorelease();
    return l;
}

TouchGroup* TouchGroup::create() {
    TouchGroup* g = new TouchGroup;
    if (!g->init()) {
        delete g;
        return nullptr;
    }
    g->autorelease();
    return g;
}

bool TouchGroup::init() {
    if (!Layer::init()) return false;
    root_ = Layout::create();
    root_->setContentSize(contentSize_);
    addChild(root_);
    swallowsTouches_ = true;
    touchEnabled_ = true;
    return true;
}

TouchGroup::~TouchGroup() { releaseAndClear(touched_); }

void TouchGroup::onExit() {
    releaseAndClear(touched_);
    Layer::onExit();
}

void TouchGroup::addWidget(Widget* widget) {
    if (widget) root_->addChild(widget);
}

void TouchGroup::removeWidget(Widget* widget) {
    if (widget) root_->removeChild(widget, true);
}

bool TouchGroup::onTouchBegan(Touch* touch) {
    // One touch at a time: a second finger is refused while touched_ is set.
    if (touched_ || !isVisibleInTree()) return false;
    Widget* target = root_->findTouchTarget(touch->getLocation());
    if (!target) return false;
    assignRetained(touched_, target);
    // A handler may take the group out of the scene, and onExit then drops touched_; these extra
    // references keep the group and the widget alive until the call returns.
    retain();
    target->retain();
    target->onTouchBegan(touch->getLocation());
    target->release();
    release();
    return true;
}

void TouchGroup::onTouchMoved(Touch* touch) {
    if (!touched_) return;
    // The local pointer keeps retain and release on the same widget, even if touched_ is cleared
    // during the call.
    Widget* target = touched_;
    retain();
    target->retain();
    target->onTouchMoved(touch->getLocation());
    target->release();
    release();
}

void TouchGroup::onTouchEnded(Touch* touch) {
    if (!touched_) return;
    Widget* target = touched_;
    touched_ = nullptr;  // the reference moves to `target`
    retain();
    target->onTouchEnded(touch->getLocation());
    target->release();
    release();
}

void TouchGroup::onTouchCancelled(Touch* touch) {
    if (!touched_) return;
    Widget* target = touched_;
    // As at the end of a touch, the reference moves to the local pointer first, so an onExit
    // during the call cannot release it a second time.
    touched_ = nullptr;
    retain();
    target->onTouchCancelled(touch->getLocation());
    target->release();
    release();
}

}  // namespace gui
}  // namespace eng
