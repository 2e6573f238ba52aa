/*
 * Points the player at one control and holds back touches until that control is tapped. Screens
 * register under a class name and receive steps through GuideLoop; a screen answers by calling
 * GreateGuide with the control, a tap handler and the next step. The manager then lies over the UI
 * as a touch-swallowing layer with an animated pointer. A tap on the control takes the overlay
 * down, informs the listener, runs the handler and sends the next step, which may start another
 * guide. One manager is shared, and so is the flag telling whether the current touch began on the
 * control.
 */
#include "ui/GuideManager.h"

#include <typeinfo>

#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/CompositeActions.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Integer.h"
#include "engine/IntervalActions.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "ui/GuideDispatcher.h"
#include "ui/kxUILayer.h"

namespace {

GuideManager* g_guide = nullptr;
// Whether the current touch began on the guided control.
bool g_touchOnTarget = false;

// The node's position in world space.
eng::Point worldPositionOf(eng::Node* node) {
    // A node's position is given in its parent's space, so the parent does the conversion; a node
    // without a parent is taken as already in world space.
    eng::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// Keeps a node alive while the guide calls into the screen.
class Held {
public:
    explicit Held(eng::Ref* object) : mObject(object) {
        if (mObject) mObject->retain();
    }
    ~Held() {
        if (mObject) mObject->release();
    }
    // A copy would release the same reference a second time.
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    eng::Ref* mObject;
};

}  // namespace

// Tests a rectangle centred on the node's world position, edges excluded. A 40 x 20 node at (100,
// 50) accepts x between 80 and 120 and y between 40 and 60. The content size is used as it is,
// without the node's scale.
bool isClickTarget(eng::Touch* touch, eng::Node* node) {
    if (!touch || !node) return false;
    const eng::Point p = touch->getLocation();
    const eng::Point c = worldPositionOf(node);
    const eng::Size& size = node->getContentSize();
    return c.x - size.width / 2.0f < p.x && p.x < c.x + size.width / 2.0f && c.y - size.height / 2.0f < p.y &&
           p.y < c.y + size.height / 2.0f;
}

// Highlights menu items only; other kinds of node can be guided too, but are left unchanged.
void setTargetSelected(eng::Node* node, bool selected) {
    auto* item = dynamic_cast<eng::MenuItem*>(node);
    if (!item) return;
    if (selected) {
        item->selected();
    } else {
        item->unselected();
    }
}

GuideManager* GuideManager::GetInst() {
    if (!g_guide) {
        g_guide = new GuideManager;
        g_guide->init();
    }
    return g_guide;
}

void GuideManager::DeleteInst() {
    GuideManager* guide = g_guide;
    // Cleared before the teardown, so HasInst already answers false while the layer is being
    // removed.
    g_guide = nullptr;
    if (!guide) return;
    guide->removeFromParent();
    guide->release();
}

bool GuideManager::HasInst() { return g_guide != nullptr; }

std::string GuideManager::TouchObjectKey() { return typeid(eng::Touch).name(); }

bool GuideManager::IsTouchOnTarget() { return g_touchOnTarget; }

// The dictionary comes from a create() function, so the manager takes its own reference, which the
// destructor releases.
GuideManager::GuideManager() : mRegisteredGuides(eng::Dictionary::create()) { mRegisteredGuides->retain(); }

GuideManager::~GuideManager() {
    if (g_guide == this) g_guide = nullptr;
    ClearGuideTarget();
    ClearListener();
    eng::releaseAndClear(mRegisteredGuides);
}

void GuideManager::AddRegisterGuide(eng::Node* screen, const std::string& className, int step) {
    if (!screen) return;
    // Stored before the step is sent, because ExecuteGuide finds the screen by this name.
    mRegisteredGuides->setObject(screen, className);
    ExecuteGuide(className, step);
}

void GuideManager::ClearupRegisterGuide(const std::string& className) {
    eng::Ref* screen = mRegisteredGuides->objectForKey(className);
    if (!screen) return;
    // Removing the entry may drop the last reference to the screen, which is still compared below.
    Held held(screen);
    mRegisteredGuides->removeObjectForKey(className);
    // A closed screen's control can no longer be tapped: the overlay would block every touch.
    if (screen == mGuideScreen) EndGuide();
}

void GuideManager::ExecuteGuide(const std::string& className, int step) {
    eng::Ref* screen = mRegisteredGuides->objectForKey(className);
    // The dictionary holds plain Refs, so the cast finds the GuideDispatcher side of the screen;
    // it gives null for an unknown name as well as for a screen that takes no steps.
    auto* dispatcher = dynamic_cast<GuideDispatcher*>(screen);
    if (!dispatcher) return;
    Held held(screen);
    dispatcher->GuideLoop(step);
}

eng::Node* GuideManager::GetRegisteredGuide(const std::string& className) const {
    return dynamic_cast<eng::Node*>(mRegisteredGuides->objectForKey(className));
}

void GuideManager::GreateGuide(eng::Node* screen, eng::Node* target, TapHandler handler, int nextStep) {
    eng::assignRetained(mGuideTarget, target);
    eng::assignRetained(mGuideScreen, screen);
    mTapHandler = handler;
    mNextStep = nextStep;
    // A listener belongs to one guide: AddTouchEventListener has to be called after GreateGuide,
    // or its listener is lost here.
    ClearListener();
    OnGuidebaseLayerLoaded();
}

void GuideManager::AddTouchEventListener(eng::Ref* target, ListenerCallback callback) {
    eng::assignRetained(mListenerTarget, target);
    mListenerCallback = callback;
}

void GuideManager::InitGuideLayer() {
    removeAllChildren();
    // The pointer was a child and has just been removed, so this unretained pointer must not
    // outlive it.
    mTipsArmature = nullptr;
    // Drops a delayed priority call still pending from an earlier guide.
    stopAllActions();

    // Keeps the layer alive between leaving the old parent and joining the new one.
    retain();
    removeFromParentAndCleanup(false);
    kxUILayer::GetInst()->addChild(this, kOverlayZOrder);
    release();

    // The touch priority is derived from the screen's, which is read only after this delay.
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(kPriorityDelay),
         eng::CallFunc::create(this, eng::callfuncSelector(&GuideManager::DelaySetTouchPrivity))}));

    eng::Armature* armature = CreateTipsArmature();
    addChild(armature);
    mTipsArmature = armature;
    PlayTipsAnimation("Animation1");
    PlaceArmatureOn(mGuideTarget);
}

void GuideManager::DelaySetTouchPrivity() {
    // Placed a second time because the target may have moved since InitGuideLayer.
    PlaceArmatureOn(mGuideTarget);
    auto* screen = dynamic_cast<eng::Layer*>(mGuideScreen);
    // Counted from the guided screen's priority, or from 0 when the screen is not a Layer.
    const int priority = (screen ? screen->getTouchPriority() : 0) - kPriorityAhead;
    setTouchPriority(priority);
    eng::TouchDispatcher* dispatcher = eng::Director::getInstance()->getTouchDispatcher();
    // Any earlier registration goes first, so the overlay is registered anew with the priority
    // just computed.
    dispatcher->removeDelegate(this);
    dispatcher->addTargetedDelegate(this, priority, true);
    setTouchEnabled(true);
}

void GuideManager::SetTipsBoxTarget(eng::Node* node) { PlaceArmatureOn(node); }

void GuideManager::ChangeTipAni(int kind) {
    if (!mTipsArmature) return;
    if (kind == 1) {
        PlayTipsAnimation("Animation1");
    } else if (kind == 2) {
        PlayTipsAnimation("Animation2");
    }
}

bool GuideManager::onTouchBegan(eng::Touch* touch) {
    FigureTouchEvent(touch, FIGURE_TOUCH_BEGAN);
    // Claims touches beside the control as well, which keeps them from the screens below.
    return true;
}

void GuideManager::onTouchMoved(eng::Touch* touch) { FigureTouchEvent(touch, FIGURE_TOUCH_MOVED); }

void GuideManager::onTouchEnded(eng::Touch* touch) { FigureTouchEvent(touch, FIGURE_TOUCH_ENDED); }

void GuideManager::onTouchCancelled(eng::Touch* touch) { FigureTouchEvent(touch, FIGURE_TOUCH_CANCELLED); }

void GuideManager::FigureTouchEvent(eng::Touch* touch, int phase) {
    switch (phase) {
        case FIGURE_TOUCH_BEGAN:
            g_touchOnTarget = isClickTarget(touch, mGuideTarget);
            if (!g_touchOnTarget) return;  // swallowed and ignored
            setTargetSelected(mGuideTarget, true);
            ExecuteTouchEventListener(FIGURE_TOUCH_BEGAN, touch);
            return;
        case FIGURE_TOUCH_MOVED:
            // Sent even when the touch began beside the control; only the end of a touch checks
            // the flag.
            ExecuteTouchEventListener(FIGURE_TOUCH_MOVED, touch);
            return;
        case FIGURE_TOUCH_ENDED: {
            // What counts is where the touch began: lifting the finger elsewhere still completes
            // the tap.
            if (!g_touchOnTarget) {
                setTargetSelected(mGuideTarget, false);
                return;
            }
            g_touchOnTarget = false;
            // The handler may close the screen and the next step may guide
            // another control: work on our own references.
            eng::Node* screen = mGuideScreen;
            eng::Node* target = mGuideTarget;
            Held heldScreen(screen), heldTarget(target), heldSelf(this);
            // Copied because ClearGuideTarget resets the handler, and a new guide started below
            // overwrites both members.
            const TapHandler handler = mTapHandler;
            const int nextStep = mNextStep;
            // Not this class's removeFromParent(), which would also clear the listener before it
            // hears of the end.
            removeFromParentAndCleanup(true);  // also ends the touch registration
            ExecuteTouchEventListener(FIGURE_TOUCH_ENDED, touch);
            // After the listener, which is passed mGuideTarget, and before the handler, so that a
            // guide the handler starts is not wiped.
            ClearGuideTarget();
            if (screen && handler) (screen->*handler)(target);
            if (auto* dispatcher = dynamic_cast<GuideDispatcher*>(screen)) dispatcher->GuideLoop(nextStep);
            setTargetSelected(target, false);
            return;
        }
        case FIGURE_TOUCH_CANCELLED:
            g_touchOnTarget = false;
            // The overlay and the target stay in place, so the player can tap again.
            setTargetSelected(mGuideTarget, false);
            ExecuteTouchEventListener(FIGURE_TOUCH_CANCELLED, touch);
            return;
        default:
            return;
    }
}

void GuideManager::ExecuteTouchEventListener(int phase, eng::Touch* touch) {
    if (!mListenerTarget || !mListenerCallback) return;
    eng::Ref* target = mListenerTarget;
    // ClearListener may drop the last reference to the target before it is called.
    Held held(target);
    const ListenerCallback callback = mListenerCallback;
    // The listener lasts until an end or a cancel; one it sets while handling them stays.
    if (phase == FIGURE_TOUCH_ENDED || phase == FIGURE_TOUCH_CANCELLED) ClearListener();
    eng::Dictionary* event = eng::Dictionary::create();
    event->setObject(eng::Integer::create(phase), std::string(kTouchEventKey));
    if (touch) event->setObject(touch, TouchObjectKey());
    (target->*callback)(mGuideTarget, event);
}

void GuideManager::removeFromParent() {
    eng::Layer::removeFromParentAndCleanup(true);
    // Taking the overlay down this way abandons the guide: no handler runs and no next step is
    // sent.
    ClearGuideTarget();
    ClearListener();
}

eng::Armature* GuideManager::CreateTipsArmature() {
    // The armature's data has to be registered before an armature can be created by name.
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(kTipsArmatureFile);
    return eng::Armature::create(kTipsArmatureName);
}

// Looping, with the default transition and tween.
void GuideManager::PlayTipsAnimation(const std::string& name) {
    if (mTipsArmature) mTipsArmature->getAnimation()->play(name, -1, -1, 1);
}

const std::string& GuideManager::GetTipsAnimation() const {
    // Static because a reference is returned, which must stay valid when there is no pointer.
    static const std::string none;
    return mTipsArmature ? mTipsArmature->getAnimation()->getCurrentMovementID() : none;
}

void GuideManager::PlaceArmatureOn(eng::Node* node) {
    if (!node || !mTipsArmature) return;
    eng::Node* parent = mTipsArmature->getParent();
    const eng::Point world = worldPositionOf(node);
    // The node and the pointer can have different parents, so the position travels through world
    // space.
    mTipsArmature->setPosition(parent ? parent->convertToNodeSpace(world) : world);
}

void GuideManager::EndGuide() {
    stopAllActions();
    // The guide may already be off the screen, with its target or listener still held; those are
    // cleared either way.
    if (getParent()) removeFromParentAndCleanup(true);
    ClearGuideTarget();
    ClearListener();
}

void GuideManager::ClearGuideTarget() {
    eng::releaseAndClear(mGuideScreen);
    eng::releaseAndClear(mGuideTarget);
    mTapHandler = nullptr;
}

void GuideManager::ClearListener() {
    eng::releaseAndClear(mListenerTarget);
    mListenerCallback = nullptr;
}
