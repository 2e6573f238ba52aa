#pragma once
// The GUI widget layer: widgets under a touch group.
//
// A TouchGroup is a layer (touch-enabled, swallowing, at its own touch
// priority) that holds widgets under its root widget. A touch that begins on a
// touch-enabled widget visible with all its ancestors (the topmost such widget
// under the finger, children before their parent, later children first; a
// point outside a clipping layout reaches nothing inside it) is claimed by the
// group; that widget then receives the touch's phases, in world points.
//
// What a widget does with a phase (each can be overridden):
//   began:     it takes the focus and remembers the start point;
//   moved:     it remembers the point; while it has the focus it reports a move;
//   ended:     it remembers the end point and loses the focus; it reports an
//              end when it still had the focus, a cancel when it had lost it;
//   cancelled: it loses the focus and reports a cancel.
// Before reporting, it tells its widget ancestors (`checkChildInfo` of its
// parent, which by default passes it on upwards), so that a container can
// take over a drag, for instance by taking the focus from the child. A report
// goes to the listener as 0 began, 1 moved, 2 ended, 3 cancelled.
//
// A widget may carry a name, which finds it among its parent's children.
//
// A Layout is the panel widget; its anchor is its bottom-left corner. Widgets
// carry a colour and an opacity like sprites do.
#include <string>

#include "engine/Layer.h"
#include "engine/NodeRGBA.h"
#include "engine/Selectors.h"

namespace eng {
namespace gui {

enum TouchEventType { TOUCH_EVENT_BEGAN = 0, TOUCH_EVENT_MOVED = 1, TOUCH_EVENT_ENDED = 2, TOUCH_EVENT_CANCELED = 3 };

using TouchEventSelector = void (Ref::*)(Ref* sender, TouchEventType type);
template <class T>
TouchEventSelector touchEventSelector(void (T::*f)(Ref*, TouchEventType)) {
    return static_cast<TouchEventSelector>(f);
}

class Widget : public NodeRGBA {
public:
    static Widget* create();

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    // The first child widget of that name, or null.
    Widget* getChildByName(const std::string& name) const;
    // The first widget of that name below this one, depth first in child
    // order (a child's own tree before the next child), or null.
    Widget* findWidgetByName(const std::string& name) const;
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

    // The touch phases, in world points (the touch group calls them).
    virtual void onTouchBegan(const Point& point);
    virtual void onTouchMoved(const Point& point);
    virtual void onTouchEnded(const Point& point);
    virtual void onTouchCancelled(const Point& point);
    // A phase (0 to 3) that a widget inside this one received; by default
    // handed on to this widget's own widget parent.
    virtual void checkChildInfo(int event, Widget* sender, const Point& point);

    bool isFocused() const { return focused_; }
    void setFocused(bool focused) { focused_ = focused; }
    const Point& getTouchStartPos() const { return touchStartPos_; }
    const Point& getTouchMovePos() const { return touchMovePos_; }
    const Point& getTouchEndPos() const { return touchEndPos_; }

protected:
    Widget();
    // Tells the widget ancestors of a phase of this widget's touch.
    void interceptTouchEvent(int event, const Point& point);
    // Whether the point may reach this widget's children (a clipping layout
    // only lets points inside itself through).
    virtual bool letsPointThrough([[maybe_unused]] const Point& worldPoint) const {
        return true;
    }

    std::string name_;
    bool touchEnabled_ = false;
    bool focused_ = false;
    Point touchStartPos_;
    Point touchMovePos_;
    Point touchEndPos_;
    Ref* listenerTarget_ = nullptr;
    TouchEventSelector listener_ = nullptr;
};

class Layout : public Widget {
public:
    static Layout* create();
    virtual void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const { return clipping_; }

protected:
    Layout();
    bool letsPointThrough(const Point& worldPoint) const override;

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

    Widget* root_ = nullptr;     // a child
    Widget* touched_ = nullptr;  // retained while a touch is on it
};

}  // namespace gui
}  // namespace eng
