#pragma once
// The pet level-up by LingQi: while the player holds its one button, LingQi
// flows from the player's stock into the pet at a rate that depends on the
// pet's level and the spirit hall's bar fills live; on release (or when the
// level is full, or the stock is empty) one level-up request carries the
// whole units poured. A touch end outside the button closes the popup.
#include "engine/GuiWidget.h"
#include "ui/kxGuidedScreen.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Armature;
class Dictionary;
class Label;
class MenuItemImage;
enum class MovementEventType;
}  // namespace eng

class cvShilingLevelUpLayer : public kxGuidedScreen {
public:
    static constexpr const char* kClassName = "cvShilingLevelUpLayer";
    static constexpr const char* kFountainFile = "img/ui/ui_effect/shuiquan/shuiquan.ExportJson";
    static constexpr const char* kLevelUpFile = "img/ui/ui_effect/shengjidong/shengjidong.ExportJson";
    static constexpr float kTickSeconds = 0.02f;
    static constexpr int kAnimationTag = 11011;
    static constexpr float kFountainDrop = 40.0f;

    static cvShilingLevelUpLayer* create();
    // Opens the popup for the pet; the popup or null.
    static cvShilingLevelUpLayer* CreateWithEid(int petId);
    ~cvShilingLevelUpLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Places itself, joins the tutorial, makes the press agent and the fountain.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void GuideLoop(int step) override;
    // A touch that ends on the popup (not on the press agent) closes it.
    void onTouchEnded(eng::Touch* touch) override;

    // The hall's bar and the player's LingQi number.
    void SetLingQiZhi();
    // 1 the level-up animation; 2 and 3 the result toasts.
    void SetTips(int kind);
    // The per-level need (1), the level's top (2), 0 otherwise.
    int GetShilingTotalValue(int kind) const;
    // The step one tick pours at a level for a need.
    static float PourStep(int level, int need);
    void OnBtnSetLingQi(eng::Ref*) {}

    // The press agent's phases: 0 began, 1 moved, 2 ended, 3 cancelled.
    void PressPhase(int phase);
    // One tick of the pour.
    void SetLingQiCallfunc();
    // Ends the pour from a tick: sends what was poured, once.
    void CounttingLevelUpLingQi(int kind);

    int GetPetId() const { return mPetId; }
    float GetPouredLingQi() const { return mPouredLingQi; }
    bool IsPourStopped() const { return mIsPourStopped; }
    eng::gui::Layout* GetPressAgent() const { return mPressAgent; }
    eng::Armature* GetFountain() const { return mQuanshuiArmature; }

    eng::Node* mNodeAni = nullptr;
    eng::Node* mNodeChuanShuiAni = nullptr;
    eng::Node* mNodeSpellList = nullptr;
    eng::MenuItemImage* mBtnSetLingQi = nullptr;
    eng::Label* mLableLingQi = nullptr;

protected:
    cvShilingLevelUpLayer() : kxGuidedScreen(kClassName) {}
    template <class T>
    friend T* kxNewScreen();

    void OnPressAgentTouch(eng::Ref* sender, eng::gui::TouchEventType type);
    void OnGuideTouch(eng::Node* target, eng::Dictionary* event);
    void OnLevelUpMovement(eng::Armature* armature, eng::MovementEventType type, const std::string& movement);
    void StartPour();
    void StopPour();
    void PlayFountain(const char* movement);
    // Shows the hall's bar at a value, when the hall is open.
    static void SetPetLinqiTiao(int value);

    int mPetId = 0;
    float mPouredLingQi = 0.0f;
    bool mIsPourStopped = false;
    eng::gui::Layout* mPressAgent = nullptr;  // a widget of the group
    eng::gui::TouchGroup* mAgentGroup = nullptr;
    eng::Armature* mQuanshuiArmature = nullptr;  // a child of "mNodeChuanShuiAni"
};

class cvShilingLevelUpLayerLoader : public kxScreenLoader<cvShilingLevelUpLayer, cvShilingLevelUpLayerLoader> {};
