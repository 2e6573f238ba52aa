#pragma once
// The pet introduction card: the newest pet's portrait, stars, fight power,
// level and name. The fusion comparison embeds it; nothing refreshes it
// there, so it shows what its layout holds.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class cvRoleInfoLayer : public kxCcbControl {
public:
    static constexpr int kStars = 5;

    static cvRoleInfoLayer* create();
    ~cvRoleInfoLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Fills the card from the player's newest pet (nothing without one).
    void RefreshUI();
    void OnBtnClick(eng::Ref*, unsigned int) {}

    eng::Sprite* mSprMainPetImg = nullptr;
    eng::Sprite* mSprStar[kStars] = {};
    eng::Sprite* mSprPetType = nullptr;
    eng::Sprite* mSprProgressBg = nullptr;
    eng::Sprite* mSprProgress = nullptr;
    eng::Label* mLabelZhandouli = nullptr;
    eng::Label* mLabelPetLevel = nullptr;
    eng::Label* mLabelPetName = nullptr;

protected:
    cvRoleInfoLayer() = default;
    template <class T>
    friend T* kxNewScreen();
};

class cvRoleInfoLayerLoader : public kxScreenLoader<cvRoleInfoLayer, cvRoleInfoLayerLoader> {};
