#pragma once
// The multi-draw result: a five-card animation with the drawn pets' small
// heads and stars, then a row of pet icons and, for the chosen pet (the
// first at the start, later the one whose icon is tapped), a card animation
// with its portrait followed by its name, status panel and light ring. The
// shop opens it when a draw brought two or more pets; the row shows the first
// five, and the icons, bones and cells without a pet are hidden.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/GuiWidget.h"
#include "ui/kxGuidedScreen.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Armature;
class LabelBMFont;
class Sprite;
enum class MovementEventType;
}  // namespace eng
class cvChoukaIcionLine;
class cvShilingDetilInfoLayer;

class cvChouKa5LianLayer : public kxGuidedScreen {
public:
    static constexpr const char* kClassName = "cvChouKa5LianLayer";
    static constexpr const char* kHeadSheet = "img/ui/zhujiemian/zhutouxiang.plist";
    static constexpr int kCells = 5;
    static constexpr int kStars = 5;
    static constexpr float kPopSeconds = 0.2f;

    static cvChouKa5LianLayer* create();
    // Opens the screen for the drawn pets and starts the five-card animation;
    // null (nothing opened) for an empty list or when it cannot be opened.
    static cvChouKa5LianLayer* CreateChouKaLayerAndShowAni(const std::vector<int32_t>& petIds);
    ~cvChouKa5LianLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void GuideLoop(int) override {}

    void ShowChouka5lianchouAni();
    // The card animation and reveal of one pet.
    void ShowShilingInfo(int petId);
    void SetName(const std::string& name);
    void OnBtnReturn(eng::Ref* sender);

    const std::vector<int32_t>& GetPetIds() const { return mPetIds; }
    eng::Armature* GetFiveCardArmature() const { return mFiveCardArmature; }
    eng::LabelBMFont* GetNameLabel() const { return mNameLabel; }
    // The touch panel over icon cell i (0 to 4), or null.
    eng::gui::Layout* GetIconPanel(int index) const;

    cvShilingDetilInfoLayer* mInfoPanel = nullptr;
    eng::Node* mNodeShowAni = nullptr;
    eng::Node* mNodePetAni = nullptr;
    eng::Node* mNodeGuangQuan = nullptr;
    eng::Node* mNodePetInfo = nullptr;
    eng::Node* mNodePetBtns = nullptr;
    cvChoukaIcionLine* mCCB_Pet[kCells] = {};
    eng::Sprite* mSprname = nullptr;
    eng::LabelBMFont* mFontPetName = nullptr;

protected:
    cvChouKa5LianLayer() : kxGuidedScreen(kClassName) {}
    template <class T>
    friend T* kxNewScreen();

    void CreateIconTouchAreas();
    void OnIconTouch(eng::Ref* sender, eng::gui::TouchEventType type);
    void OnFiveCardMovement(eng::Armature* armature, eng::MovementEventType type, const std::string& movement);
    void OnPetCardMovement(eng::Armature* armature, eng::MovementEventType type, const std::string& movement);

    std::vector<int32_t> mPetIds;
    eng::LabelBMFont* mNameLabel = nullptr;        // retained
    eng::Armature* mFiveCardArmature = nullptr;    // retained while it plays
    eng::gui::Layout* mIconPanels[kCells] = {};    // widgets of the icon group
};

class cvChouKa5LianLayerLoader : public kxScreenLoader<cvChouKa5LianLayer, cvChouKa5LianLayerLoader> {};
