/*
 * Turns the four phases of a touch into one member-function call with an event type. Registration
 * may come before or after the layer enters the running scene: the flag it sets lets onEnter do
 * the dispatcher part later. The callback's answer counts only for the began phase, where it
 * decides whether the touch is claimed.
 */
#include "ui/TouchEventLayer.h"

#include "engine/Director.h"
#include "engine/TouchDispatcher.h"

TouchEventLayer* TouchEventLayer::create() {
    TouchEventLayer* l = new TouchEventLayer;
    eng::Size win = eng::Director::getInstance()->getWinSize();
    if (!l->initWithColor(eng::Color4B(0, 0, 0, 0), win.width, win.height)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

void TouchEventLayer::RegisterTouchEvent(eng::Ref* target, TouchCallback callback) {
    mTouchTarget = target;
    mTouchCallback = callback;
    mTouchEventRegistered = true;
    if (isRunning()) eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

void TouchEventLayer::onEnter() {
    eng::LayerColor::onEnter();
    if (mTouchEventRegistered) {
        eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
    }
}

void TouchEventLayer::UnregisterTouchEvent(eng::Ref*, TouchCallback) {
    // The arguments are ignored: whatever is passed, the one stored pair goes.
    mTouchTarget = nullptr;
    mTouchCallback = nullptr;
    mTouchEventRegistered = false;
    eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

bool TouchEventLayer::ExecuteTouchEventCallFunc(eng::Touch* touch, EventType type) {
    if (!mTouchTarget || !mTouchCallback) return true;
    // The target must really be of the class the callback was taken from, since the call is not
    // checked.
    return (mTouchTarget->*mTouchCallback)(touch, type);
}

bool TouchEventLayer::onTouchBegan(eng::Touch* touch) { return ExecuteTouchEventCallFunc(touch, TOUCH_EVENT_BEGAN); }

void TouchEventLayer::onTouchMoved(eng::Touch* touch) { ExecuteTouchEventCallFunc(touch, TOUCH_EVENT_MOVED); }

void TouchEventLayer::onTouchEnded(eng::Touch* touch) { ExecuteTouchEventCallFunc(touch, TOUCH_EVENT_ENDED); }

void TouchEventLayer::onTouchCancelled(eng::Touch* touch) { ExecuteTouchEventCallFunc(touch, TOUCH_EVENT_CANCELLED); }
