#pragma once
// A receiver of targeted touches. `onTouchBegan` answers whether it claims the
// touch; only a claimer receives the touch's moved, ended and cancelled events.

namespace eng {

class Touch;

class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
    virtual bool onTouchBegan(Touch*) { return false; }
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch*) {}
};

}  // namespace eng
