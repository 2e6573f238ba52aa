#pragma once
// A receiver of targeted touches. `onTouchBegan` answers whether it claims the
// touch; only a claimer receives the touch's moved, ended and cancelled events.

namespace eng {

class Touch;

class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
    virtual bool onTouchBegan(Touch* touch) { (void)touch; return false; }
    virtual void onTouchMoved(Touch* touch) { (void)touch; }
    virtual void onTouchEnded(Touch* touch) { (void)touch; }
    virtual void onTouchCancelled(Touch* touch) { (void)touch; }
};

}  // namespace eng
