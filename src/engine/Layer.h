#pragma once
// A window-sized node that can receive touches and the phone's keys.
//
// With touch enabled, the layer registers itself as a targeted touch delegate
// while it is in the running scene: by default at its touch priority,
// swallowing. Subclasses override `registerWithTouchDispatcher` to register
// differently. Changing the priority of a registered layer registers it again.
#include "engine/KeypadDelegate.h"
#include "engine/Node.h"
#include "engine/TouchDelegate.h"

namespace eng {

class Layer : public Node, public TouchDelegate, public KeypadDelegate {
public:
    static Layer* create();
    bool init() override;
    ~Layer() override;

    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setTouchEnabled(bool enabled);
    int getTouchPriority() const { return touchPriority_; }
    virtual void setTouchPriority(int priority);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    void setSwallowsTouches(bool swallows);
    // Registers the layer with the director's touch dispatcher.
    virtual void registerWithTouchDispatcher();
    void unregisterWithTouchDispatcher();

    bool isKeypadEnabled() const { return keypadEnabled_; }
    virtual void setKeypadEnabled(bool enabled);

    void onEnter() override;
    void onExit() override;

protected:
    Layer();

    bool touchEnabled_ = false;
    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
    bool keypadEnabled_ = false;
};

}  // namespace eng
