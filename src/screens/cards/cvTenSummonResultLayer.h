#pragma once
// The result of a ten-card summon: ten small card animations start one after
// another; when the first has ended a sweeping light plays over it and repeats
// until the screen closes. "OnContinue" closes the screen; "OnLook" opens the
// list of the player's cards and closes this screen and the spirit pavilion.
#include "engine/Selectors.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

class cvEffectLittleCardChooseLayer;

class cvTenSummonResultLayer : public kxCcbControl {
public:
    static constexpr int kCardCount = 10;
    static constexpr int kShineTag = 123;
    static constexpr const char* kShineLayout = "data/ccb/chongwu/donghua/kapaisaoguang.ccbi";
    // The tween before each card's timeline, cards 1 to 10.
    static const float kCardTweens[kCardCount];

    static cvTenSummonResultLayer* create();
    ~cvTenSummonResultLayer() override;
    // The plain initialisation; the screen claims touches at priority 0.
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // The screen moves into the visible area.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Runs sequence 0 of the node's timelines after `tween` seconds, calling
    // `callback` on this screen when it completes; nothing for a node without timelines.
    void registerCardAmination(eng::Node* node, eng::CallFuncSelector callback, float tween);
    // Starts the ten cards, card 1 first.
    void registerAllCardAmintion();

    // Card 1's end: the light over card 1 (nothing when its layout cannot be read).
    void OnSummonCard_1AnimationEnd();
    void OnSummonCard_2AnimationEnd();
    void OnSummonCard_3AnimationEnd();
    void OnSummonCard_4AnimationEnd();
    void OnSummonCard_5AnimationEnd();
    void OnSummonCard_6AnimationEnd();
    void OnSummonCard_7AnimationEnd();
    void OnSummonCard_8AnimationEnd();
    void OnSummonCard_9AnimationEnd();
    void OnSummonCard_10AnimationEnd();
    // Runs the light's timeline again.
    void onShineEnd();

    void OnLook(eng::Ref* sender);
    void OnContinue(eng::Ref* sender);

    // mSummonCard_1 .. mSummonCard_10 (index 0 is card 1).
    cvEffectLittleCardChooseLayer* mSummonCard[kCardCount] = {};

protected:
    cvTenSummonResultLayer() = default;
};

class cvTenSummonResultLayerLoader : public kxScreenLoader<cvTenSummonResultLayer, cvTenSummonResultLayerLoader> {};
