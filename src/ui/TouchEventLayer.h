#pragma once
// A window-sized, fully transparent colour layer that hands its touches to one
// callback. Without a callback it claims every touch that reaches it (the
// screen manager's touch mask).
#include "engine/LayerColor.h"

class TouchEventLayer : public eng::LayerColor {
public:
    enum EventType { TOUCH_EVENT_BEGAN = 0, TOUCH_EVENT_MOVED = 1, TOUCH_EVENT_ENDED = 2, TOUCH_EVENT_CANCELLED = 3 };
    using TouchCallback = bool (eng::Ref::*)(eng::Touch* touch, EventType type);

    // A new autoreleased layer without callback.
    static TouchEventLayer* create();

    // Stores both and registers the layer as a swallowing handler at its touch
    // priority, whenever it is in the running scene: at once when it is, else
    // when it enters; leaving the scene takes the registration out (the target
    // is not retained, and is normally the screen the layer belongs to).
    void RegisterTouchEvent(eng::Ref* target, TouchCallback callback);
    // Clears both and takes the layer out of the touch dispatcher.
    void UnregisterTouchEvent(eng::Ref* target, TouchCallback callback);
    // True when no target or no callback is set; otherwise the callback's answer.
    virtual bool ExecuteTouchEventCallFunc(eng::Touch* touch, EventType type);

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;
    void onEnter() override;

protected:
    TouchEventLayer() = default;

    eng::Ref* mTouchTarget = nullptr;  // not retained
    TouchCallback mTouchCallback = nullptr;
    bool mTouchEventRegistered = false;  // between RegisterTouchEvent and UnregisterTouchEvent
};
