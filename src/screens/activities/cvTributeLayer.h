#pragma once
// The daily tribute: the accumulated tribute days, the name and rewards of
// the tribute target in reach, and the tribute button, open once per
// tribute day (from 04:00 local server time). After a tribute it plays its
// effect and opens the reward popup of the target just reached, or a small
// popup with the days still missing.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Armature;
class Array;
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng
class kxTask;

class cvTributeLayer : public kxCcbControl {
public:
    static constexpr int kTributeSubType = 3;
    static constexpr float kRedrawInterval = 8.0f;
    static constexpr const char* kEffectFile = "img/s_ui/TXjinggongtexiao/TXjinggongtexiao.ExportJson";
    static constexpr const char* kEffectArmature = "TXjinggongtexiao";
    static constexpr const char* kEffectMovement = "001";
    static constexpr float kEffectDrop = 170.0f;  // below the holder's middle

    static cvTributeLayer* create();
    ~cvTributeLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Places the root, loads the icon sheets, draws the button, days and
    // reward, and redraws the button every 8 s.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The button (open unless today's tribute is paid) and the days.
    void UpdataUI();
    void UpdateTime(float dt);
    // The target in reach: the first task's until its day count, then the second's.
    void ShowReward();
    // After a tribute: the effect, the days, then the reward popup of the
    // target just reached or the days still missing to the one in reach.
    void ShowTip();
    void OnBtnJinGong(eng::Ref* sender);
    void OnBtnClose(eng::Ref* sender);
    // The quality ring of a reward icon.
    void SetBackBg(eng::Sprite* icon, int quality);

    // The day count of the target in reach (0 before ShowReward finds one).
    int GetTargetDays() const { return mTargetDays; }
    // The tribute effect, made once (null without its holder).
    eng::Armature* GetEffect() const { return mEffect; }

    eng::MenuItemImage* mBtnJinGong = nullptr;
    eng::Label* mLabDays = nullptr;
    eng::Label* mLabGetName = nullptr;
    eng::Node* mNodePos = nullptr;
    eng::Node* mNodeReward = nullptr;

protected:
    friend class cvTaskScreens;
    cvTributeLayer() = default;
    void ShowDays();

    eng::Array* mTributeTasks = nullptr;  // held
    int mTargetDays = 0;
    eng::Armature* mEffect = nullptr;  // held; a child of mNodePos
};

class cvTributeLayerLoader : public kxScreenLoader<cvTributeLayer, cvTributeLayerLoader> {};
