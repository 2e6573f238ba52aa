#pragma once
// The battle HUD, laid over the battle map while a battle runs: the round,
// the 180-second clock, speed, pause and quit, the anger bar with its three
// full-bar grids, one ultimate button per own pet (dragged, not tapped, into
// the queue of up to three), the queue's cool-down bar, the combo counter,
// the ultimate's damage total and preview, the critical kill's ink, the
// next-round button and, in the guide battle, the tutorial steps. The battle
// engine owns anger, the ultimate list and the combo count; the HUD reads
// them every frame. Main thread only.
#include <string>

#include "engine/GuiWidget.h"
#include "ui/GuideDispatcher.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace ai {
class BattleEngine;
class Monster;
}  // namespace ai
namespace eng {
class Armature;
class Dictionary;
class Label;
class LabelAtlas;
class LayerColor;
class MenuItem;
class NineSliceSprite;
class Sprite;
enum class MovementEventType;
}  // namespace eng
class kxMonster;

class cvBattleMainLayer : public kxCcbControl, public GuideDispatcher {
public:
    static constexpr int kSlots = 5;
    static constexpr int kQueuePlaces = 3;
    static constexpr int kBattleSeconds = 180;
    static constexpr int kUltimateCost = 100;
    static constexpr int kNextRoundAnger = 20;
    static constexpr float kDragThreshold = 10.0f;
    static constexpr float kCancelThreshold = 20.0f;
    static constexpr float kReleaseDelay = 1.5f;
    static constexpr int kIconTag = 101;
    static constexpr int kDragIconZ = 452;
    static constexpr int kReadyArmatureTag = 1011;
    static constexpr int kReadyGlowTag = 1010;
    static constexpr int kComboWidgetTag = 111101;
    static constexpr int kPreviewTag = 102;
    static constexpr const char* kReadyArmature = "zhandoudongh";
    static constexpr const char* kReadyArmatureFile = "img/ui/ui_effect/zhandoudongh/zhandoudongh.ExportJson";
    static constexpr const char* kInkArmatureFile = "img/s_ui/ink/ink.ExportJson";
    static constexpr const char* kPreviewArmatureFile = "img/ui/ui_effect/bishaji3/bishaji3.ExportJson";
    static constexpr const char* kComboFile = "img/combat/combo/lianji_1.ExportJson";
    static constexpr const char* kComboDigitsFile = "img/combat/combo/lianji/lianjishuzi.png";
    static constexpr const char* kComboBlurFile = "img/combat/combo/lianji/mohu2.png";
    static constexpr int kComboCopyTag = 1;
    static constexpr const char* kFireArmatureFile = "img/combat/huo/huo.ExportJson";
    static constexpr int kOrderLineHolders = 5;
    static constexpr int kFirstOrderLineHolderTag = 1001;

    static cvBattleMainLayer* create();
    ~cvBattleMainLayer() override;
    bool init() override;
    void removeFromParent() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // --- the tutorial
    void GuideLoop(int step) override;
    virtual bool getCanCastSkill() const { return mCanCastSkill; }
    virtual void setCanCastSkill(bool on) { mCanCastSkill = on; }
    virtual int getbm_combo_count() const { return bm_combo_count; }
    virtual void setbm_combo_count(int count) { bm_combo_count = count; }
    virtual bool getIs_Waiting_Using_Skill() const { return Is_Waiting_Using_Skill; }
    virtual void setIs_Waiting_Using_Skill(bool on) { Is_Waiting_Using_Skill = on; }

    // --- handlers of the layout
    void OnBtnPause(eng::Ref* sender);
    void OnBtnSpeed(eng::Ref* sender);
    void OnBtnBack(eng::Ref* sender);
    void OnBtnNextRound(eng::Ref* sender);
    void OnBtnFinalSkill_1(eng::Ref* sender);
    void OnBtnFinalSkill_2(eng::Ref* sender);
    void OnBtnFinalSkill_3(eng::Ref* sender);
    void OnBtnFinalSkill_4(eng::Ref* sender);
    void OnBtnFinalSkill_5(eng::Ref* sender);

    // --- called by the facade and the battle map
    // A won round 0 or 1: the next-round button, once per round.
    void ShowNextRound();
    // Every frame: the anger bar, the ready marks, the dead pets, the grids.
    void UpdateAnger();
    // The camera moves to the next round.
    void ChangeCamera();
    void ShowCombo();
    void SetUltimateSkillHitCount(float damage, float bonus);
    void ShowBaoJiDieAni();
    // Every engine update of the ultimate queue: a waiting queue tries again.
    void UpdateOrderLineProcess();
    // The engine takes the next entry of its ultimate list.
    void playUltimateSkill(int petThisId);
    // The engine's ultimate list has emptied (or changed).
    void EndUltimateSkillCallFunc();
    void ShowUltimateSkillPreAni(int petThisId);
    // The map's end of the preview: a preview still shown (one whose name
    // plays no movement) goes and the battle resumes.
    void StopUltimateSkillPreAni();

    // --- the ultimate queue
    // Whether the pet's ultimate joins the queue.
    bool ClickBSBtnLogic(int petThisId);
    void CountingUltimateSkillReleaseTime();
    void SetSkillIconUpOnBar();
    void CheckStartUltimateSkill();
    void SetSkillBarState();

    // --- operations nothing calls
    // The pet of an ultimate button joins the engine's ultimate list without
    // the queue's checks.
    void ShowPreAni(eng::Ref* sender);
    // The combo widget's numbers fade in as sharp and blurred copies over
    // their hidden atlases, and its picture bobs (the flag is not read).
    void ComboAni(eng::gui::Widget* widget, bool flag);
    // The order line: the bar sprite behind a clipping stencil that starts
    // over nothing of it, and the fire at its end.
    void CreateOrderLineProcess();
    void ShowOrderLine();
    // Hides the line and puts the stencil back to its start.
    void HideOrderLine();
    // The small head of a pet of the pet table in an order-line holder.
    void SetIconInOrderLine(eng::Node* holder, int petTableId);
    // The heads of the engine's waiting ultimates in the five holders, after
    // the started ones (outside the guide battle).
    void ShowBiShaJiOrderTips();

    // --- what the tests and the tutorial read
    int GetRemainingSeconds() const { return mRemainingSeconds; }
    eng::gui::Widget* GetButtonAgent(int slot) const;
    static bool IsNextRoundShown() { return sShowNextRoundBtn; }
    static void ResetNextRoundFlag() { sShowNextRoundBtn = false; }
    int GetGuideDragStage() const { return mGuideDragStage; }

    eng::Label* mTextRound = nullptr;
    eng::Label* mTextTime = nullptr;
    eng::Node* mBattleTimer = nullptr;
    eng::Node* mBtnThreeNode = nullptr;
    eng::Node* mBtnBackNode = nullptr;
    eng::Node* mNodeNext = nullptr;
    eng::MenuItem* mIconNext = nullptr;
    eng::Node* mNodeSkillBtns = nullptr;
    eng::Node* mNodeCombo = nullptr;
    eng::Node* mNodeBiShaAni = nullptr;
    eng::Node* mNodeUtlimateBar = nullptr;
    eng::Node* mNodeUltiMaskLayer = nullptr;
    eng::Node* mNodeUltimateSkillList = nullptr;
    eng::Node* mNodeComboHitnum = nullptr;
    eng::Node* mNodeGuidePos = nullptr;
    eng::NineSliceSprite* mAnger = nullptr;
    eng::NineSliceSprite* mAnger2 = nullptr;
    eng::NineSliceSprite* mAnger3 = nullptr;
    eng::Sprite* mFightingIcon[kSlots] = {};
    eng::Sprite* mSprUltValue = nullptr;
    eng::Sprite* mSprSkillLockOn = nullptr;
    eng::MenuItem* mBtnFinalSkill[kSlots] = {};
    eng::Sprite* mSprPetSkill_Icon[kQueuePlaces] = {};
    eng::Sprite* mSpr_DaZhao_count[kQueuePlaces] = {};
    eng::Sprite* mSpr_CD_bar = nullptr;

protected:
    cvBattleMainLayer() = default;

    // Slots from the actor manager's monsters: the player's own pets only.
    void UpdateIcon();
    void SetSkillBtnsPos();
    void CreateButtonAgents();
    void onAgentTouch(eng::Ref* sender, eng::gui::TouchEventType type);
    // The drag of an agent, shared by the touch handler and the tutorial's listener.
    void dragAgent(eng::gui::Widget* agent, int phase, const eng::Point& point);
    void timerTick(float dt);
    void StopTimer();
    void ResumeTimer();
    void SetUltimateSkillTipsAni();
    void CheckIsMonsterDie();
    void NextRound();
    void onPauseAnswer(bool yes, eng::Ref* param);
    void onReadyMovement(eng::Armature* armature, eng::MovementEventType type, const std::string& movement);
    void onPreviewMovement(eng::Armature* armature, eng::MovementEventType type, const std::string& movement);
    void onInkMovement(eng::Armature* armature, eng::MovementEventType type, const std::string& movement);
    void pauseBattle();
    void resumeBattle();
    // The pet instance id a button carries (0 for none).
    static int petIdOf(const eng::Node* button);
    // The pet's battle sprite and its battle model (null when gone).
    static kxMonster* petSprite(int petThisId);
    static ai::Monster* petActor(int petThisId);
    // The pet's portrait resource: the pet record's, or the guide's fixed one.
    int portraitResource(int petThisId, int slot) const;
    // The ultimate skill id the pet's next release uses; 0 without one.
    static int ultimateSkillOf(const ai::Monster* actor);

    // --- the tutorial's helpers
    void guideDelay(int step, float seconds);
    void guideDialog(int dialogId, int next, bool pauseAnimations);
    void guideDialogEnded(void* argument);
    void guidePointAt(eng::Node* target);
    void guideDragListener(eng::Node* target, eng::Dictionary* event);

    eng::LabelAtlas* mDamageLabel = nullptr;
    eng::LayerColor* mCoolDownMask = nullptr;
    eng::LayerColor* mOrderLineStencil = nullptr;  // retained
    eng::gui::TouchGroup* mTouchGroup = nullptr;
    eng::gui::Widget* mAgents[kSlots] = {};
    eng::Sprite* mDragIcon = nullptr;
    eng::Point mDragStart;
    int mRemainingSeconds = kBattleSeconds;
    bool mCanCastSkill = true;
    int bm_combo_count = 0;
    bool Is_Waiting_Using_Skill = false;
    int mDamageTotal = 0;
    int mBonusTotal = 0;
    bool mRoundThreeDialogDone = false;
    bool mHoldUltimates = false;
    bool mSkillDragOn = true;
    int mGuideDragStage = 0;
    int mGuideDialogNext = 0;
    bool mTimerRunning = false;

    static bool sShowNextRoundBtn;
    static int sLastAngerLevel;
};

class cvBattleMainLayerLoader : public kxScreenLoader<cvBattleMainLayer, cvBattleMainLayerLoader> {};
