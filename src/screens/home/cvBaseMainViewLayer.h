#pragma once
// The home screen, the hub of the main scene: the player block (name, level,
// experience, stamina, VIP level, head picture, currency bar), the feature
// buttons, the town in a horizontal scroll view (the town itself is
// cvMainScrollLayer), the red tip marks, the hint bubble, the two sliding
// panels, and the home screen's tutorial steps. The main-scene stage opens it
// from kxMainSys::kHomeLayout; the facades and the player's one-second timer
// call into the open one. Screens it opens are opened by class name.
//
// Its parts live in four files: this screen's opening and buttons
// (cvBaseMainViewLayer.cpp), the town view (cvBaseMainViewTown.cpp), the tip
// marks (cvBaseMainViewTips.cpp) and the tutorial steps (cvBaseMainViewGuide.cpp).
#include <string>

#include "engine/GuiScrollView.h"
#include "engine/GuiWidget.h"
#include "ui/kxGuidedScreen.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Armature;
class Label;
class LabelAtlas;
class MenuItem;
class NineSliceSprite;
class Sprite;
}  // namespace eng
class cvMainScrollLayer;
class cvMoneyLine2Layer;

class cvBaseMainViewLayer : public kxGuidedScreen {
public:
    static constexpr const char* kClassName = "cvBaseMainViewLayer";
    static constexpr const char* kScrollViewName = "bgScroll";
    static constexpr int kTipTag = 88;
    static constexpr int kBuildingArmatureTag = 101;
    static constexpr const char* kClickBone = "click_eff_layer";
    static constexpr float kTownMargin = 250.0f;  // the scroll view's inner width beyond the town's
    // The role record for the channel SDK.
    static constexpr const char* kRoleRecordKey = "loginGameRole";
    static constexpr int kRoleZoneId = 1;
    // The fixed sex and age of the analytics role report.
    static constexpr int kReportedSex = 1;
    static constexpr int kReportedAge = 20;
    static constexpr float kBubbleFontSize = 20.0f;

    static cvBaseMainViewLayer* create();
    ~cvBaseMainViewLayer() override;
    // A screen that claims touches at priority 0, swallowing. Closing it
    // leaves the tutorial's registrations (the guided screen's close).
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // The load step: the battle round reset, the role's reports, the level
    // digits, the clouds and bird, the invitation count, the hidden marks and
    // the task tip.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    // The visible-area fix, the town view, the stamina and VIP labels, the
    // player block, the tutorial's registration (step 0) and step 20101.
    void LoadCcbFinish() override;

    // --- the player block
    void RefreshUI();
    // The stamina label as "%d/%d" (stamina, maximum) after a purchase reply.
    void OnResponceToBuyStanima();
    // The experience bar's fill: the horizontal scale of mExpBar.
    void SetExpBarStatus();
    // Only the head picture of the player's job (0 to 5) is visible.
    void ChangeHeadImg();
    void UpdateMoneyLind();
    // The role's analytics report and its record for the channel SDK.
    void ReportRole();
    // The record: one line of JSON with "roleId", "roleName", "roleLevel",
    // "zoneId" and "zoneName", the values written by a JSON writer.
    static std::string RoleRecord(int roleId, const std::string& roleName, int level, int zoneId,
                                  const std::string& zoneName);

    // --- friends
    // The waiting invitations' number in mTextOffline, empty when none.
    void ShowOfflineNum();
    // Empties the waiting invitations, then ShowOfflineNum.
    void UpdateOffline();
    // A confirm box's answer to an invitation (the role id as an integer object).
    void OnInvitationAnswered(bool yes, eng::Ref* param);

    // --- tip marks (cvBaseMainViewTips.cpp)
    // The task tip plays exactly when a main task is completed (state 3).
    void CheckTaksIsComplete();
    // The town's spirit-hall and store-room tips.
    void SetShlinggeTipsTag(bool on);
    void SetStoreTipsTag(bool on);
    // Once a second with the server-corrected time: the activities button's
    // tip, then the shop button's free-draw tip.
    void CheckActivityTip(long now);
    void IsStoreChouKaFree(long now);
    // Whether one of the activity tip's five reasons holds; -1 when an inn
    // task's time text is missing (the tip is then left as it is).
    static int ActivityTipWanted(long now);
    // 04:00 local time of the day after `lastTribute`.
    static long NextTributeTime(long lastTribute);
    // The hour of a time-limit text: the fourth number of its last ';' piece
    // (0 without a piece or a fourth number).
    static int LimitHour(const std::string& text);
    // The tip mark (tag 88) on a node, replacing an earlier one.
    void ShowAniTip(eng::Node* node);
    static void RemoveAniTip(eng::Node* node);
    // The tips of the store room and the spirit hall through the player's tips checker.
    static void CheckCommontips();
    // Shows or hides the assistant button.
    void Set_XZS_Visibled(bool visible);

    // --- the town view (cvBaseMainViewTown.cpp)
    void createBGScrollView();
    void createScrollBtns();
    void createSingleScrollBtn(eng::Node* building, const char* name);
    void createBuildingBtnsAni();
    // Moves the touch areas back onto their buildings.
    void ReSetScrollBtnPos();
    void ScrollViewEventCallFunc(eng::Ref* sender, eng::gui::ScrollViewEventType type);
    void TouchEventCallFunc_BuildingBtns(eng::Ref* sender, eng::gui::TouchEventType type);
    // The scroll view "bgScroll" and the town in it (tag 1010), or null.
    eng::gui::ScrollView* GetTownScrollView() const;
    cvMainScrollLayer* GetTown() const;
    // The town jumps to its right end and the scroll step runs once.
    void ScrollTownToRight();

    // --- the tutorial (cvBaseMainViewGuide.cpp)
    void GuideLoop(int step) override;
    // The end of a story dialog: the step it carries.
    void GuideDialogCallFunc(void* next);
    // The tap handler on a town building: the town's "ended" handler of it.
    void GuideScrollBtnTouchCallFunc(eng::Ref* target);

    // --- buttons
    void OnClickBattle(eng::Ref* sender);
    void OnClickTrask(eng::Ref* sender);
    void OnClickStore(eng::Ref* sender);
    void OnClickBonus(eng::Ref* sender);
    void OnClickRecharge(eng::Ref* sender);
    void OnClickAchievement(eng::Ref* sender);
    void OnClickMerchant(eng::Ref* sender);
    void OnBtnDaysActivity(eng::Ref* sender);
    void OnBtnAddMoney(eng::Ref* sender);
    void OnClickFriend(eng::Ref* sender);
    void OnBtnAddStanima(eng::Ref* sender);
    void OnBtnShowTips(eng::Ref* sender);
    void OnBtnShowList(eng::Ref* sender);
    void OnBtnBtnsBarShowUp(eng::Ref* sender);
    void OnBtnVip(eng::Ref* sender);
    void OnBtnMainINfo(eng::Ref* sender);
    void OnClickMessage(eng::Ref* sender);
    void OnBtnShowPlayerInfo(eng::Ref* sender, unsigned int event);
    void OnClickUnion(eng::Ref* sender, unsigned int event);
    // Methods no selector binds: the item shop's and the formation's layouts.
    void OnClickBag(eng::Ref* sender);
    void OnClickSetLineUp(eng::Ref* sender);
    void ConfirmCallbackFunc(bool yes, eng::Ref* param);
    // The experience bar moved into a clipping node under its background,
    // where it stays on screen, then filled (nothing calls it).
    void CreateExpProcessBar();
    // The hint bubble with a random row of the tips table; nothing when the table is empty.
    void ShowUPTipsBox();
    void ShowUPTipsBoxCallfunc();

    bool IsCollapsed() const { return mCollapsed; }
    eng::LabelAtlas* GetLevelAtlas() const { return mLevelAtlas; }
    eng::Armature* GetTaskTip() const { return mTaskTip; }
    eng::gui::TouchGroup* GetScrollLayer() const { return mScrollLayer; }

    // Bound members; those of the first group are bound for the layout only.
    eng::Node* mScrollNode = nullptr;
    eng::Node* mBtnsNode = nullptr;
    eng::Node* mPlayerInfoNode = nullptr;
    eng::Node* mPlayerInfo = nullptr;
    eng::Node* mZhushou = nullptr;
    eng::Node* mStaminaBar = nullptr;
    eng::Node* mExpCount = nullptr;
    eng::Node* mTextExp = nullptr;
    eng::Node* mTextCombatNum = nullptr;
    eng::Node* mActorPicture = nullptr;
    eng::Node* mBtnBagDpt = nullptr;
    eng::Node* mBtnBattleDpt = nullptr;
    eng::Node* mBtnBuzhenDpt = nullptr;
    eng::Node* mBtnRecharge = nullptr;
    eng::Node* mBtnMerchant = nullptr;
    eng::Node* mClickAchievement = nullptr;
    eng::Node* mBtnDaysActivity = nullptr;
    eng::Node* mBtnAchievementDpt = nullptr;
    eng::Node* mSprXZS = nullptr;

    eng::Sprite* mSprTaskFinish = nullptr;
    eng::Sprite* mActorHeadPicture[6] = {};
    eng::Label* mActorName = nullptr;
    eng::Label* mTextLv = nullptr;
    eng::Label* mLabelTips = nullptr;
    eng::Sprite* mExpBg = nullptr;
    eng::NineSliceSprite* mExpBar = nullptr;
    eng::Node* mFixScreenNode = nullptr;
    eng::Node* mNodeBtnsList = nullptr;
    eng::Sprite* mSprArrowOut = nullptr;
    eng::Node* mNodeBtnsBar = nullptr;
    eng::Node* mNodeStamina = nullptr;
    eng::Node* mNodeVipNum = nullptr;
    eng::Sprite* mSprTipsPaoPao = nullptr;
    cvMoneyLine2Layer* mStatusBar = nullptr;
    eng::Node* mBtnTaskDpt = nullptr;
    eng::MenuItem* mBtnBonus = nullptr;
    eng::MenuItem* mBtnStore = nullptr;
    eng::MenuItem* mBtnTask = nullptr;
    eng::MenuItem* mBtnXZS = nullptr;
    eng::Node* mNodeFriend = nullptr;
    eng::Label* mTextOffline = nullptr;
    eng::Node* mNodeCloud = nullptr;
    eng::Node* mNodeCloud_2 = nullptr;

protected:
    cvBaseMainViewLayer();
    template <class T>
    friend T* kxNewScreen();

    void CreatePlayerLevelAtlas();
    void CreateCloudLayer();
    void CreateTaskTip();
    void CreateStaminaAndVipNum();
    void FixScreenForALLComponent();
    // The label (child tag 1) of a holder node, or null.
    static eng::Label* HolderLabel(eng::Node* holder);
    // The town areas' place over their buildings; `mirrorAnchor` also sets
    // the mirrored building's anchor (on creation only).
    void PlaceScrollBtn(eng::gui::Widget* area, eng::Node* building, bool mirrorAnchor);
    // The tutorial's step kinds (a wait is the guided screen's GuideStepLater).
    void GuideDialog(int dialogId, int next);
    void GuidePoint(eng::Node* target, eng::MenuSelector handler, int next);
    void GuidePointAtBuilding(eng::Node* building, int next);

    eng::gui::TouchGroup* mScrollLayer = nullptr;  // the widget layer under mScrollNode
    eng::LabelAtlas* mLevelAtlas = nullptr;        // in mTextLv's former parent
    eng::Armature* mTaskTip = nullptr;             // a child of mBtnTaskDpt
    bool mCollapsed = true;
};

class cvBaseMainViewLayerLoader : public kxScreenLoader<cvBaseMainViewLayer, cvBaseMainViewLayerLoader> {};
