#pragma once
// The town inside the home screen's horizontal scroll view: a row of
// buildings, each of which opens one feature, the bag-full mark and the
// spirit-hall and store-room tip marks. It is read from its layout by the
// home screen and added to the scroll view "bgScroll" with tag kTag. The
// buildings' menus take no touches: the home screen's invisible touch areas
// call the building handlers below, and so does the tutorial, with "ended".
// Every handler also drives its building's look: "began" selects the menu
// item, "ended" and "cancelled" unselect it.
#include "engine/GuiWidget.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class MenuItem;
class Sprite;
}  // namespace eng

class cvMainScrollLayer : public kxCcbControl {
public:
    static constexpr const char* kLayoutFile = "data/ccb/jichuxitong/zhujiemianbeijing.ccbi";
    static constexpr int kTag = 1010;
    // The bag counts as full from this many goods stacks and free equipment pieces.
    static constexpr int kBagFullCount = 200;
    static constexpr int kXiulianOpenLevel = 10;
    static constexpr const char* kGirlArmatureFile = "img/ui/ui_effect/girl/girl.ExportJson";

    static cvMainScrollLayer* create();
    ~cvMainScrollLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // The building menus made untouchable, three buildings placed, the
    // bag-full check, the merchant's size and its "girl" armature.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The building handlers.
    void TouchEventCallFunc_Shilingge(eng::Ref* sender, eng::gui::TouchEventType type);
    void TouchEventCallFunc_BeiBao(eng::Ref* sender, eng::gui::TouchEventType type);
    void TouchEventCallFunc_Rank(eng::Ref* sender, eng::gui::TouchEventType type);
    void TouchEventCallFunc_HeCheng(eng::Ref* sender, eng::gui::TouchEventType type);
    void TouchEventCallFunc_BangPai(eng::Ref* sender, eng::gui::TouchEventType type);
    void TouchEventCallFunc_YiShi(eng::Ref* sender, eng::gui::TouchEventType type);
    void TouchEventCallFunc_Pvp(eng::Ref* sender, eng::gui::TouchEventType type);
    void TouchEventCallFunc_Battle(eng::Ref* sender, eng::gui::TouchEventType type);
    // Level 10 and above open cultivation; below, the note "RET_ROLE_SKILL_OPEN_BY_10".
    void TouchEventCallFunc_Xiulian(eng::Ref* sender, eng::gui::TouchEventType type);
    void TouchEventCallFunc_ShenMiShangRen(eng::Ref* sender, eng::gui::TouchEventType type);
    // The announcement with the text of "UI_GONGGAO_TIPS" (nothing calls it).
    void TouchEventCallFunc_Youjian(eng::Ref* sender, eng::gui::TouchEventType type);

    // The bag-full mark: shown exactly when the player's goods stacks and
    // unused equipment pieces number kBagFullCount or more.
    void IsBagFull();
    // The tip holders: every child removed, then a tip mark when on.
    void SetShlinggeTipsTag(bool on);
    void SetStoreTipsTag(bool on);

    eng::MenuItem* mShilingge = nullptr;
    eng::MenuItem* mYoujian = nullptr;
    eng::MenuItem* mBeiBao = nullptr;
    eng::MenuItem* mRank = nullptr;
    eng::MenuItem* mHeCheng = nullptr;
    eng::MenuItem* mBangPai = nullptr;
    eng::MenuItem* mYishi = nullptr;
    eng::MenuItem* mBtnPvP = nullptr;
    eng::MenuItem* mBtnBattle = nullptr;
    eng::MenuItem* mBtnToXiulian = nullptr;
    eng::MenuItem* mBtnShenmiShangren = nullptr;
    eng::Node* mNodeCloud = nullptr;
    eng::Node* mNodeLand1 = nullptr;
    eng::Node* mNodeLand2 = nullptr;
    eng::Node* mNodeStoreTips = nullptr;
    eng::Node* mNodeShilinggeTips = nullptr;
    eng::Sprite* mSprBagFull = nullptr;

protected:
    cvMainScrollLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    // The look of a building for a touch phase, and whether the phase is "ended".
    static bool Ended(eng::MenuItem* building, eng::gui::TouchEventType type);
    static void SetTip(eng::Node* holder, bool on);
};

class cvMainScrollLayerLoader : public kxScreenLoader<cvMainScrollLayer, cvMainScrollLayerLoader> {};
