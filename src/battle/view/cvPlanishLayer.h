#pragma once
// The draw and defeat screen: plays the defeat animation and, when it has
// started, returns to the screen the battle was started from; links to the
// pet workshop.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Armature;
class Label;
class Sprite;
enum class MovementEventType;
}  // namespace eng

class cvPlanishLayer : public kxCcbControl {
public:
    static constexpr const char* kArmatureFile = "img/ui/ui_effect/lose/lose.ExportJson";
    static constexpr const char* kArmature = "lose";

    static cvPlanishLayer* create();
    ~cvPlanishLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Does nothing: the screen keeps the texts of its layout.
    void UpdateUI(int exp, int gold, int honour);
    // The experience bar (nothing calls it).
    void ShowExperiencePicture(int value, int max);

    // Back to the screen of the battle's mode (nothing after an arena or guide battle).
    void OnBtnClose(eng::Ref* sender);
    // The same battle again, its outcome reported anew.
    void OnBtnAgain(eng::Ref* sender);
    void OnClickSLShengJi(eng::Ref* sender);
    // The pet workshop.
    void OnClickSLXJ(eng::Ref* sender);
    void OnClickUpEquipment(eng::Ref* sender);
    void OnClickSChouKa(eng::Ref* sender);

    eng::Label* mTextExp = nullptr;
    eng::Label* mTextGold = nullptr;
    eng::Label* mTextHonor = nullptr;
    eng::Node* mIconPingJu = nullptr;
    eng::Node* mIconFail = nullptr;
    eng::Sprite* mExpSprite = nullptr;
    eng::Node* mLvText = nullptr;
    eng::Node* mFixScreenNode = nullptr;

protected:
    cvPlanishLayer() = default;
    void onLoseMovement(eng::Armature* armature, eng::MovementEventType type, const std::string& movement);
};

class cvPlanishLayerLoader : public kxScreenLoader<cvPlanishLayer, cvPlanishLayerLoader> {};
