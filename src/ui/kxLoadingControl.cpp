/*
 * Tracks the current mask in a static pointer that holds no reference of its own; closing and
 * destruction both clear it. CreateMask goes through GetInst, whose new mask is already registered
 * for touches, and then puts it on the UI root layer.
 */
#include "ui/kxLoadingControl.h"

#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "network/AwaitedAnswers.h"
#include "ui/kxUILayer.h"

kxLoadingControl* kxLoadingControl::_mStaticLdgCtl = nullptr;

kxLoadingControl* kxLoadingControl::GetInst() {
    if (!_mStaticLdgCtl) _mStaticLdgCtl = create();
    return _mStaticLdgCtl;
}

void kxLoadingControl::CreateMask() {
    // Reported before the parent test, which returns early for a mask that is already shown.
    AwaitedAnswers::MaskRaised();
    kxLoadingControl* mask = GetInst();
    if (!mask || mask->getParent()) return;
    kxUILayer::GetInst()->addChild(mask, kZOrder);
}

void kxLoadingControl::RemoveMask() {
    if (_mStaticLdgCtl) _mStaticLdgCtl->removeFromParent();
}

bool kxLoadingControl::IsShown() { return _mStaticLdgCtl && _mStaticLdgCtl->getParent(); }

kxLoadingControl* kxLoadingControl::create() {
    kxLoadingControl* mask = new kxLoadingControl;
    if (!mask->init()) {
        delete mask;
        return nullptr;
    }
    mask->autorelease();
    return mask;
}

kxLoadingControl::~kxLoadingControl() {
    // The comparison matters when an old mask is destroyed after a new one was made: the new one's
    // pointer must stay.
    if (_mStaticLdgCtl == this) _mStaticLdgCtl = nullptr;
    eng::releaseAndClear(mLoadingSprite);
}

bool kxLoadingControl::init() {
    eng::Size win = eng::Director::getInstance()->getWinSize();
    if (!initWithColor(eng::Color4B(100, 100, 100, 100), win.width, win.height)) return false;
    if (eng::Sprite* spinner = eng::Sprite::create(kSpinnerImage)) {
        setLoadingSprite(spinner);
        spinner->setPosition(win.width / 2.0f, win.height / 2.0f);
        spinner->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.5f, -360.0f)));
        addChild(spinner);
    }
    SetMasklayer();
    return true;
}

void kxLoadingControl::SetMasklayer() {
    // The priority is read once, when the mask is made, and is not refreshed when it is shown.
    int priority = kxUILayer::GetMinPriority();
    setTouchPriority(priority);
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, priority, true);
    setTouchEnabled(true);
}

void kxLoadingControl::setLoadingSprite(eng::Sprite* sprite) { eng::assignRetained(mLoadingSprite, sprite); }

void kxLoadingControl::removeFromParent() {
    // Leaving the parent may drop the last other reference, and the mask is still needed for
    // removeDelegate below.
    retain();
    if (_mStaticLdgCtl == this) _mStaticLdgCtl = nullptr;
    eng::LayerColor::removeFromParentAndCleanup(true);
    // Registered since init, also when it was never shown.
    eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    release();
}

bool kxLoadingControl::onTouchBegan(eng::Touch*) {
    // With the swallowing registration, claiming each touch keeps it from the delegates that come
    // later in the dispatcher's order.
    return true;
}
