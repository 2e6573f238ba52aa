#pragma once
// The GUI widget layer: widgets under a touch group.
//
// A TouchGroup is a layer (touch-enabled, swallowing, at its own touch
// priority) that holds widgets under its root widget. A touch that begins on a
// touch-enabled widget visible with all its ancestors (the topmost such widget
// under the finger, children before their parent, later children first) is
// claimed by the group; that widget then receives the touch's events through
// its listener: 0 began, 1 moved, 2 ended, 3 cancelled. A touch that lands on
// no such widget is not claimed. A Layout is the panel widget; its anchor is
// its bottom-left corner.
#include "engine/Layer.h"
#include "engine/Selectors.h"

namespace eng {
namespace gui {

enum TouchEventType { TOUCH_EVENT_BEGAN = 0, TOUCH_EVENT_MOVED = 1, TOUCH_EVENT_ENDED = 2, TOUCH_EVENT_CANCELED = 3 };

using TouchEventSelector = void (Ref::*)(Ref* sender, TouchEventType type);
template <class T>
TouchEventSelector touchEventSelector(void (T::*f)(Ref*, TouchEventType)) {
    return static_cast<TouchEventSelector>(f);
}

class Widget : public Node {
public:
    static Widget* create();

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    // The listener's target is not retained.
    void addTouchEventListener(Ref* target, TouchEventSelector selector) {
        listenerTarget_ = target;
        listener_ = selector;
    }
    // The world point lies in the widget's content rectangle.
    bool hitTest(const Point& worldPoint) const;
    // Sends a touch event to the listener.
    void pushTouchEvent(TouchEventType type);
    // The touch-enabled widget under the point in this widget's tree, or null.
    Widget* findTouchTarget(const Point& worldPoint);

protected:
    Widget();

    bool touchEnabled_ = false;
    Ref* listenerTarget_ = nullptr;
    TouchEventSelector listener_ = nullptr;
};

class Layout : public Widget {
public:
    static Layout* create();
    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const { return clipping_; }

protected:
    Layout();
    bool clipping_ = false;
};

class TouchGroup : public Layer {
public:
    static TouchGroup* create();
    bool init() override;
    ~TouchGroup() override;

    void addWidget(Widget* widget);
    void removeWidget(Widget* widget);
    Widget* getRootWidget() const { return root_; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    // Leaving the scene drops the touch in progress.
    void onExit() override;

private:
    TouchGroup() = default;
    void finishTouch(TouchEventType type);

    Widget* root_ = nullptr;     // a child
    Widget* touched_ = nullptr;  // retained while a touch is on it
};

}  // namespace gui
}  // namespace eng
