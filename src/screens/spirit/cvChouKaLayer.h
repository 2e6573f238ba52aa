#pragma once
// The single-draw result: a card animation with the drawn pet's portrait,
// then its name, stars and status panel with a light ring behind. Opened by
// the shop when a draw brought one pet; its confirm button closes it and
// hands the tutorial back to the shop.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/kxGuidedScreen.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Armature;
class Label;
class LabelBMFont;
class LayerColor;
class Sprite;
enum class MovementEventType;
}  // namespace eng
class cvShilingDetilInfoLayer;

class cvChouKaLayer : public kxGuidedScreen {
public:
    static constexpr const char* kClassName = "cvChouKaLayer";
    static constexpr int kStars = 5;
    static constexpr uint8_t kBackgroundOpacity = 200;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kCardScale = 1.375f;

    static cvChouKaLayer* create();
    // Opens the screen for the drawn pets and shows the result; null (nothing
    // opened) for an empty list or when the screen cannot be opened.
    static cvChouKaLayer* CreateChouKaLayerAndShowAni(const std::vector<int32_t>& petIds);
    ~cvChouKaLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void GuideLoop(int step) override;

    // The card animation of the first drawn pet; the content hidden and the
    // background fading in; the list emptied.
    void ShowChouKaResult();
    void ShowChoukaAni();
    void OnBtnConfirm(eng::Ref* sender);
    void OnBtnXiaLa(eng::Ref*) {}
    void OnBtnTianFu(eng::Ref*) {}

    const std::vector<int32_t>& GetPetIds() const { return mPetIds; }
    eng::LabelBMFont* GetNameLabel() const { return mNameLabel; }
    eng::Armature* GetCardArmature() const { return mCardArmature; }

    eng::Node* mNodeAni = nullptr;
    eng::Node* mNodeGuangQuan = nullptr;
    eng::Node* mNodeContent = nullptr;
    eng::Node* mNodeDescPanel = nullptr;
    eng::LayerColor* mSprBg = nullptr;
    eng::Sprite* mSprname = nullptr;
    eng::Sprite* mSprStar[kStars] = {};
    eng::Label* mLabelDesc = nullptr;
    cvShilingDetilInfoLayer* mCCB_pet_info_panel = nullptr;

protected:
    cvChouKaLayer() : kxGuidedScreen(kClassName) {}
    template <class T>
    friend T* kxNewScreen();

    void OnCardMovement(eng::Armature* armature, eng::MovementEventType type, const std::string& movement);

    std::vector<int32_t> mPetIds;
    eng::LabelBMFont* mNameLabel = nullptr;   // retained
    eng::Armature* mCardArmature = nullptr;   // retained while shown
};

class cvChouKaLayerLoader : public kxScreenLoader<cvChouKaLayer, cvChouKaLayerLoader> {};
