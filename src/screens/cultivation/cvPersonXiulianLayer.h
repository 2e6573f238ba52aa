#pragma once
// The cultivation screen: the role's nine attribute skills as icons
// (cvXiulianItemLayer), each with its lock, and the points left. Taps on the
// icons raise pending levels on the client; "OnBtnOK" confirms them all in
// one request, "OnBtnReset" and closing discard them, "OnBtnXidian" asks the
// server to wash all cultivation after a confirmation. The pending levels
// and the working point counter live in the player's state.
#include "ui/kxGuidedScreen.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng
class cvXiulianItemLayer;

class cvPersonXiulianLayer : public kxGuidedScreen {
public:
    static constexpr int kSkillCount = 9;
    static constexpr const char* kClassName = "cvPersonXiulianLayer";
    static constexpr const char* kSheet = "img/ui/version40/xiuliange40/xiuliange40.plist";
    static constexpr const char* kNothingRaisedKey = "XIULIAN_TIP_PLEASE_BUTTON_SKILL";
    static constexpr const char* kWashKey = "UI_XIULIAN_XIDIAN_TIP";
    // The tutorial: its task and steps.
    static constexpr int kGuideTask = 108014;
    static constexpr int kGuideShowRage = 1002;
    static constexpr int kGuideConfirm = 1003;
    static constexpr int kGuideClose = 1004;
    static constexpr int kGuideDone = 1005;

    static cvPersonXiulianLayer* create();
    ~cvPersonXiulianLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Places the screen, loads its sheet, ShowPanel(1), joins the tutorial.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The lock over the icon of an index (0 to 8).
    void IsShowLock(int index, bool show);
    // The points counter.
    void ChangeXiuLianPoint(int points);
    // After a confirmed level-up: the icons show the pending levels, the locks
    // follow the open flags.
    void JdUpdate();
    // After a wash: the points come back and every icon shows 0.
    void XiDianUpdate();
    // Full redraw. Mode 1 takes the server's open flags and confirmed levels
    // (every pending level is dropped); mode 2 does the same for the open
    // skills and sets the locks from the unlock tree; any other mode only
    // writes the points.
    void ShowPanel(int mode);

    void OnBtnOK(eng::Ref* sender);
    void OnBtnReset(eng::Ref* sender);
    void OnBtnXidian(eng::Ref* sender);
    void OnBtnClose(eng::Ref* sender);
    void OnBtnGoGuan(eng::Ref* sender);
    void OnBtnGoChengjiu(eng::Ref* sender);
    void OnBtnGoPlayerInfo(eng::Ref* sender);
    // The wash question's answer.
    void InitSkillDot(bool yes, eng::Ref* param);

    void GuideLoop(int step) override;

    cvXiulianItemLayer* GetIcon(int index) const { return index >= 0 && index < kSkillCount ? mIcons[index] : nullptr; }
    eng::Sprite* GetLock(int index) const { return index >= 0 && index < kSkillCount ? mLocks[index] : nullptr; }

    eng::Label* mLabxiulianPoint = nullptr;
    eng::MenuItemImage* mBtnClosed = nullptr;
    eng::MenuItemImage* mBtnOK = nullptr;

protected:
    cvPersonXiulianLayer() : kxGuidedScreen(kClassName) {}
    template <class T>
    friend T* kxNewScreen();

    static void OpenByClassName(const char* className);

    cvXiulianItemLayer* mIcons[kSkillCount] = {};
    eng::Sprite* mLocks[kSkillCount] = {};
    int mPoints = 0;
};

class cvPersonXiulianLayerLoader : public kxScreenLoader<cvPersonXiulianLayer, cvPersonXiulianLayerLoader> {};
