/*
 * Plays the reveal of ten summoned cards and offers two ways out. registerAllCardAmintion hands
 * each bound card, its end handler and its tween to registerCardAmination, which starts the card's
 * timeline and asks to be called back on this screen. Card 1's handler adds a light as a tagged
 * child, and onShineEnd finds that child by tag and restarts it, so the light loops for as long as
 * it stays attached; the other nine handlers are empty. The cards must be bound by
 * assignLayoutMember before the animations are started, since an unbound card is skipped.
 */
#include "screens/cards/cvTenSummonResultLayer.h"

#include <string>

#include "engine/LayoutAnimationManager.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/cards/cvEffectLittleCardChooseLayer.h"
#include "screens/cards/cvShilinggeLayer.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvTenSummonResultLayer", cvTenSummonResultLayerLoader)

const float cvTenSummonResultLayer::kCardTweens[kCardCount] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f,
                                                               0.6f, 0.8f, 1.0f, 1.2f, 1.4f};

namespace {

using EndHandler = void (cvTenSummonResultLayer::*)();

// Indexed like mSummonCard and kCardTweens: entry 0 is card 1 and entry 9 is card 10. The three
// arrays must keep the same order, or a card would report its end to another card's handler.
const EndHandler kCardEnds[cvTenSummonResultLayer::kCardCount] = {
    &cvTenSummonResultLayer::OnSummonCard_1AnimationEnd, &cvTenSummonResultLayer::OnSummonCard_2AnimationEnd,
    &cvTenSummonResultLayer::OnSummonCard_3AnimationEnd, &cvTenSummonResultLayer::OnSummonCard_4AnimationEnd,
    &cvTenSummonResultLayer::OnSummonCard_5AnimationEnd, &cvTenSummonResultLayer::OnSummonCard_6AnimationEnd,
    &cvTenSummonResultLayer::OnSummonCard_7AnimationEnd, &cvTenSummonResultLayer::OnSummonCard_8AnimationEnd,
    &cvTenSummonResultLayer::OnSummonCard_9AnimationEnd, &cvTenSummonResultLayer::OnSummonCard_10AnimationEnd,
};

}  // namespace

// Returns an autoreleased screen, so a caller that wants to keep it must retain it or add it to a
// parent. A failed init gives null, and the half-built object is deleted directly because it has
// not yet entered the autorelease pool.
cvTenSummonResultLayer* cvTenSummonResultLayer::create() {
    cvTenSummonResultLayer* screen = new cvTenSummonResultLayer;
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

cvTenSummonResultLayer::~cvTenSummonResultLayer() {
    // The loop takes each pointer by reference so that the member itself is cleared, not a copy of
    // it.
    for (cvEffectLittleCardChooseLayer*& card : mSummonCard) eng::releaseAndClear(card);
}

bool cvTenSummonResultLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvTenSummonResultLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    for (int k = kCardCount; k >= 1; --k) {
        const std::string member = "mSummonCard_" + std::to_string(k);
        // Layout names count from 1 and the array from 0, so "mSummonCard_10" lands in
        // mSummonCard[9].
        if (KX_BIND_MEMBER(name, member.c_str(), node, mSummonCard[k - 1])) return true;
    }
    return BindRootNode(name, node);
}

eng::MenuSelector cvTenSummonResultLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnLook", &cvTenSummonResultLayer::OnLook);
    KX_MENU_SELECTOR(name, "OnContinue", &cvTenSummonResultLayer::OnContinue);
    return nullptr;
}

eng::ControlSelector cvTenSummonResultLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvTenSummonResultLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
}

void cvTenSummonResultLayer::registerCardAmination(eng::Node* node, eng::CallFuncSelector callback, float tween) {
    eng::LayoutAnimationManager* timelines =
        node ? dynamic_cast<eng::LayoutAnimationManager*>(node->getUserObject()) : nullptr;
    // The timelines travel as the node's user object. A null node or one without them returns
    // here, and then the callback is never called, so nothing may depend on it for such a node.
    if (!timelines) return;
    // The callback is set before the run starts, so that even a very short sequence cannot finish
    // without it.
    timelines->setAnimationCompletedCallback(this, callback);
    timelines->runAnimationsForSequenceIdTweenDuration(0, tween);
}

// All ten are started in the same call and only the tweens spread them out. They do not simply
// rise: cards 1 to 5 use 0.2 to 1.0 s and cards 6 to 10 use 0.6 to 1.4 s, so card 6 shares 0.6 s
// with card 3.
void cvTenSummonResultLayer::registerAllCardAmintion() {
    for (int i = 0; i < kCardCount; ++i) {
        registerCardAmination(mSummonCard[i], static_cast<eng::CallFuncSelector>(kCardEnds[i]), kCardTweens[i]);
    }
}

void cvTenSummonResultLayer::OnSummonCard_1AnimationEnd() {
    eng::Node* shine = kxCcbControl::ReadCcbNode(kShineLayout);
    if (!shine) return;
    // The card's position is copied unconverted, which fits as long as the card's parent uses the
    // same coordinate space as this screen.
    if (mSummonCard[0]) shine->setPosition(mSummonCard[0]->getPosition());
    // The light must be a direct child with this tag before its timeline runs, because onShineEnd
    // looks it up by the tag and keeps no pointer.
    addChild(shine, 0, kShineTag);
    registerCardAmination(shine, eng::callfuncSelector(&cvTenSummonResultLayer::onShineEnd), 0.0f);
}

void cvTenSummonResultLayer::OnSummonCard_2AnimationEnd() {}
void cvTenSummonResultLayer::OnSummonCard_3AnimationEnd() {}
void cvTenSummonResultLayer::OnSummonCard_4AnimationEnd() {}
void cvTenSummonResultLayer::OnSummonCard_5AnimationEnd() {}
void cvTenSummonResultLayer::OnSummonCard_6AnimationEnd() {}
void cvTenSummonResultLayer::OnSummonCard_7AnimationEnd() {}
void cvTenSummonResultLayer::OnSummonCard_8AnimationEnd() {}
void cvTenSummonResultLayer::OnSummonCard_9AnimationEnd() {}
void cvTenSummonResultLayer::OnSummonCard_10AnimationEnd() {}

void cvTenSummonResultLayer::onShineEnd() {
    // Registering itself again is what makes the loop. If the light is no longer a child, the
    // lookup gives null, registerCardAmination does nothing and the loop ends.
    registerCardAmination(getChildByTag(kShineTag), eng::callfuncSelector(&cvTenSummonResultLayer::onShineEnd), 0.0f);
}

void cvTenSummonResultLayer::OnLook(eng::Ref*) {
    retain();  // closing may drop the last reference
    kxUIMgr::CreateUI(cvCardScreens::kCardListLayout, kxUIMgr::LAYOUT_CENTER);
    removeFromParent();
    // The pavilion may not be open, so the lookup is tested before it is removed.
    if (cvShilinggeLayer* pavilion = kxUIMgr::FindUI<cvShilinggeLayer>()) pavilion->removeFromParent();
    release();
}

void cvTenSummonResultLayer::OnContinue(eng::Ref*) {
    // Only this screen closes; unlike OnLook, a pavilion that is open stays.
    removeFromParent();
}
