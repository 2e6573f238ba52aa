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

Widget* Widget::findTouchTarget(const Point& worldPoint) {
    if (!visible_) return nullptr;
    for (unsigned int i = children_->count(); i-- > 0;) {
        Widget* child = dynamic_cast<Widget*>(children_->objectAtIndex(i));
        if (!child) continue;
        if (Widget* hit = child->findTouchTarget(worldPoint)) return hit;
    }
    if (touchEnabled_ && hitTest(worldPoint)) return this;
    return nullptr;
}

Layout::Layout() { anchorPoint_ = Point(0.0f, 0.0f); }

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
    if (touched_ || !isVisibleInTree()) return false;
    Widget* target = root_->findTouchTarget(touch->getLocation());
    if (!target) return false;
    assignRetained(touched_, target);
    retain();
    target->retain();
    target->pushTouchEvent(TOUCH_EVENT_BEGAN);
    target->release();
    release();
    return true;
}

void TouchGroup::onTouchMoved(Touch* touch) {
    (void)touch;
    if (!touched_) return;
    Widget* target = touched_;
    retain();
    target->retain();
    target->pushTouchEvent(TOUCH_EVENT_MOVED);
    target->release();
    release();
}

void TouchGroup::finishTouch(TouchEventType type) {
    if (!touched_) return;
    Widget* target = touched_;
    touched_ = nullptr;  // the reference moves to `target`
    retain();
    target->pushTouchEvent(type);
    target->release();
    release();
}

void TouchGroup::onTouchEnded(Touch* touch) {
    (void)touch;
    finishTouch(TOUCH_EVENT_ENDED);
}

void TouchGroup::onTouchCancelled(Touch* touch) {
    (void)touch;
    finishTouch(TOUCH_EVENT_CANCELED);
}

}  // namespace gui
}  // namespace eng
