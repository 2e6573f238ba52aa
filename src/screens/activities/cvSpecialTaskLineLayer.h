#pragma once
// One row of the activity list: the activity's name one character per frame,
// its icon and description, the start button (which carries the activity's
// kind), the not-open mark and the tip.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng
class ActivityInfo;

class cvSpecialTaskLineLayer : public kxCcbControl {
public:
    enum {
        KIND_RAID_ALONE = 1,
        KIND_RAID_TEAM = 2,
        KIND_INN = 3,
        KIND_TRIBUTE = 4,
        KIND_LEVEL_REWARD = 5,
        KIND_STAR_SKY = 6,
    };
    static constexpr int kNameFrames = 5;
    static constexpr int kLetterTag = 11;
    static constexpr int kTipTag = 88;
    static constexpr int kTipZ = 1;
    static constexpr int kStarSkyLevel = 20;
    static constexpr const char* kSheet = "img/ui/huodonjiemian40/huodon40.plist";
    static constexpr const char* kNameFont = "fonts/huodong_font.fnt";
    static constexpr const char* kTipArmatureFile = "img/s_ui/tip/tip.ExportJson";
    static constexpr const char* kTipArmature = "tip";
    static constexpr const char* kTipAnimation = "Animation1";

    static cvSpecialTaskLineLayer* create();
    ~cvSpecialTaskLineLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Loads the activity sheet and shows the start button.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Draws the activity from the server-corrected clock and the player's state.
    void ShowActivity(ActivityInfo* info);
    // The kind becomes the start button's.
    void SetDataInfo(int kind);
    // With true, the tip (once: a row never piles up tips).
    void ShowAni(bool show);
    // Starts the activity of the sender's kind.
    void OnBtnClickStart(eng::Ref* sender);
    // The start of an activity kind, as its start button does it (it reads
    // only the kind the button carries): opens its screen and closes the list.
    static void StartActivity(eng::Ref* sender);
    // The kind a start button carries.
    static int KindOf(eng::Node* button);

    eng::Sprite* mIconHead = nullptr;
    eng::Sprite* mIconTaskName = nullptr;
    eng::Sprite* mSprNoOpen = nullptr;
    eng::MenuItemImage* mBtnStart = nullptr;
    eng::Label* mLabDec = nullptr;
    eng::Node* mNodePos = nullptr;
    eng::Sprite* mSprBg[kNameFrames] = {};

protected:
    friend class cvTaskScreens;
    cvSpecialTaskLineLayer() = default;
    // The button open or closed (with the not-open mark).
    void SetOpen(bool open);
    // Below the open level: closed; otherwise the tip.
    void OpenWithTip(int level, int openLevel);
    void ShowName(const std::string& name);
};

class cvSpecialTaskLineLayerLoader : public kxScreenLoader<cvSpecialTaskLineLayer, cvSpecialTaskLineLayerLoader> {};
