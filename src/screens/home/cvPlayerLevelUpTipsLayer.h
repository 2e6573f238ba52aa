#pragma once
// The level-up popup: the player's level, stamina, stamina limit and pet
// limit before and after the level-up. Opened by the tutorial step that
// follows a level-up (the home screen's and the battle success screen's).
// A modal popup: it takes every touch that reaches it.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
}

class cvPlayerLevelUpTipsLayer : public kxCcbControl {
public:
    static constexpr float kOpenScale = 1.1f;
    static constexpr float kOpenSeconds = 0.3f;
    static constexpr float kHoldSeconds = 0.1f;
    static constexpr float kOpenEaseRate = 3.0f;

    static cvPlayerLevelUpTipsLayer* create();
    ~cvPlayerLevelUpTipsLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Into the visible area; clears the player's level-up flag, fills the
    // labels and plays the opening animation.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // With L the player's level: L - 1 and L for the level and the pet limit,
    // the stamina before the level-up and now, the level table's `life` of
    // level L - 1 (empty without that row) and the stamina limit now.
    void UpdateData();
    // The root scales to 1.1 in 0.3 s (ease out, rate 3), then holds 0.1 s.
    void ShowupAni();
    // Closes the popup; then tutorial step 0 on "cvSuccessLayer" and step
    // 1006 on "cvTask40Layer".
    void OnBtnClosed(eng::Ref* sender);

    eng::Label* mlabel_level_pre = nullptr;
    eng::Label* mlabel_level_cur = nullptr;
    eng::Label* mlabel_stamina_pre = nullptr;
    eng::Label* mlabel_stamina_cur = nullptr;
    eng::Label* mLabel_stamina_limit_pre = nullptr;
    eng::Label* mLabel_stamina_limit_cur = nullptr;
    eng::Label* mLabel_pet_limit_pre = nullptr;
    eng::Label* mLabel_pet_limit_cur = nullptr;

protected:
    cvPlayerLevelUpTipsLayer() = default;
    template <class T>
    friend T* kxNewScreen();
};

class cvPlayerLevelUpTipsLayerLoader : public kxScreenLoader<cvPlayerLevelUpTipsLayer, cvPlayerLevelUpTipsLayerLoader> {
};
