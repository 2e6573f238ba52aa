/*
 * Ties a node's touch and key registrations to its time in the running scene. The setters store
 * their flag and touch the dispatchers only while the layer is running; otherwise onEnter()
 * registers from the stored flags. onExit() undoes this but leaves the flags set, so a layer that
 * enters again is registered again.
 */
#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/KeypadDispatcher.h"
#include "engine/TouchDispatcher.h"

namespace eng {

Layer* Layer::create() {
    Layer* l = new Layer;
    if (!l->init()) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

Layer::Layer() {
    ignoreAnchorPointForPosition_ = true;
    anchorPoint_ = Point(0.5f, 0.5f);
}

Layer::~Layer() {
    // Registrations retain the layer, so none is left by now; the keypad holds a plain pointer.
    Director::getInstance()->getKeypadDispatcher()->removeDelegate(this);
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::registerWithTouchDispatcher() {
    // Priority and swallowing are read at this moment, so a later change of priority needs a new
    // registration.
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, touchPriority_, swallowsTouches_);
}

void Layer::unregisterWithTouchDispatcher() { Director::getInstance()->getTouchDispatcher()->removeDelegate(this); }

void Layer::setTouchEnabled(bool enabled) {
    // Setting the same value again must not register or unregister a second time.
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!running_) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        unregisterWithTouchDispatcher();
    }
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    // The new value has to be stored before the layer is registered again, since registration
    // reads it from the field.
    touchPriority_ = priority;
    if (touchEnabled_ && running_) {
        unregisterWithTouchDispatcher();
        registerWithTouchDispatcher();
    }
}

void Layer::setSwallowsTouches(bool swallows) {
    swallowsTouches_ = swallows;
    // Passed on at once, so unlike the priority it is changed without registering again.
    Director::getInstance()->getTouchDispatcher()->setSwallowsTouches(this, swallows);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!running_) return;
    KeypadDispatcher* keys = Director::getInstance()->getKeypadDispatcher();
    if (enabled) {
        keys->addDelegate(this);
    } else {
        keys->removeDelegate(this);
    }
}

void Layer::onEnter() {
    // The call is virtual, so a subclass's own way of registering applies here and in the setters
    // as well.
    if (touchEnabled_) registerWithTouchDispatcher();
    Node::onEnter();
    if (keypadEnabled_) Director::getInstance()->getKeypadDispatcher()->addDelegate(this);
}

void Layer::onExit() {
    if (touchEnabled_) unregisterWithTouchDispatcher();
    if (keypadEnabled_) Director::getInstance()->getKeypadDispatcher()->removeDelegate(this);
    Node::onExit();
}

}  // namespace eng
