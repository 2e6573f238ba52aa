#pragma once
// The pet fusion screen: a main and an assistant pet, each with an optional
// pill, and an optional growth lock. It shows both pets' attributes, the
// success rate by their stars and the gold cost of keeping the stronger
// growth, checks the choice and sends the fusion; the reply plays the result
// armature and then shows the before/after comparison. A pill picked here is
// reserved in its shown count until it is replaced, taken down or the screen
// closes; a completed fusion consumes it.
#include <map>
#include <string>

#include "engine/ArmatureAnimation.h"

#include "ui/GuideDispatcher.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class ControlButton;
class Label;
class MenuItemImage;
class Sprite;
}
class cvMoneyLineLayer;
class cvPet;

class cvRongLingLayer : public kxCcbControl, public GuideDispatcher {
public:
    static constexpr const char* kLayoutFile = "data/ccb/chongwu/hecheng/ronlingjiemian40.ccbi";
    static constexpr const char* kResultArmatureFile = "img/ui/ui_effect/xianjiUI/xianjiUI.ExportJson";
    static constexpr const char* kResultArmature = "xianjiUI";
    static constexpr const char* kSpriteSheet = "img/ui/ronlingjiemian40/ronlingjiemian40.plist";
    static constexpr int kResultTag = 102;
    static constexpr int kOkSound = 111;
    static constexpr int kGreyLevel = 166;

    enum Side { SIDE_MAIN_PET = 1, SIDE_ASSISTANT_PET = 2, SIDE_MAIN_PILL = 3, SIDE_ASSISTANT_PILL = 4 };
    enum Lock { LOCK_NONE = 0, LOCK_MAIN = 1, LOCK_ASSISTANT = 2 };

    // Growth attribute id (2, 3, 4) to the kept pet's value before the fusion.
    static std::map<int, int> mPetCZValue;

    static cvRongLingLayer* create();
    ~cvRongLingLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    // Closes and leaves the tutorial.
    void removeFromParent() override;

    void OnBtnPetMain(eng::Ref* sender, unsigned int event);
    void OnBtnPetAssistance(eng::Ref* sender, unsigned int event);
    void OnBtnItemMain(eng::Ref* sender, unsigned int event);
    void OnBtnItemAssistance(eng::Ref* sender, unsigned int event);
    void OnBtnClose(eng::Ref* sender);
    void OnBtnAdd(eng::Ref* sender);
    void OnBtnOk(eng::Ref* sender);
    void OnBtnTakeDownLeft(eng::Ref* sender);
    void OnBtnTakeDownRight(eng::Ref* sender);
    void OnBtnLockLeft(eng::Ref* sender);
    void OnBtnLockRight(eng::Ref* sender);

    // The pet picker's pick, for the side being chosen (1 main, else assistant);
    // an id the player has no pet of changes nothing.
    void UpdateSelectPet(int petId);
    // The item picker's put-in (it has taken one from the count): the side's
    // pill (3 main, else assistant); an earlier pill there gets its count back.
    void UpdateSelectItem(int goodsId);
    // A lock type: the same lock again clears it; the marks, buttons and
    // portrait colours follow; the cost is recomputed.
    void SetLockStatic(int type);
    // The newest pet's attribute minus its stored value before the fusion; 0
    // without a newest pet.
    int CompareCZValue(int attr) const;
    // The fusion reply: no lock, the comparison opened hidden, and the result armature.
    void ShowAni();
    void UpdateMyMoney();
    void GuideLoop(int step) override;

    int GetMainPetId() const { return mMainPetId; }
    int GetAssistantPetId() const { return mAssistantPetId; }
    int GetMainPill() const { return mMainPill; }
    int GetAssistantPill() const { return mAssistantPill; }
    int GetSide() const { return mSide; }
    int GetLock() const { return mLock; }
    int GetCost() const { return mCost; }
    eng::Node* GetComparison() const { return mComparison; }
    eng::Armature* GetResultArmature() const;

    eng::Sprite* mIconPetMain = nullptr;
    eng::Sprite* mIconPetAssistance = nullptr;
    eng::Sprite* mIconPetMainBk = nullptr;
    eng::Sprite* mIconPetAssistanceBk = nullptr;
    eng::Sprite* mSprItemMain = nullptr;
    eng::Sprite* mSprItemAssistance = nullptr;
    eng::Label* mLabItemMain = nullptr;
    eng::Label* mLabItemAssistance = nullptr;
    eng::Sprite* mSprLockLeft = nullptr;
    eng::Sprite* mSprLockRight = nullptr;
    eng::Sprite* mSprRemoveItem_1 = nullptr;
    eng::Sprite* mSprRemoveItem_2 = nullptr;
    eng::MenuItemImage* mBtnRemoveItem_1 = nullptr;
    eng::MenuItemImage* mBtnRemoveItem_2 = nullptr;
    eng::Node* mNodeInfoMain = nullptr;
    eng::Node* mNodeInfoAssistance = nullptr;
    eng::Label* mTextLiLiang = nullptr;
    eng::Label* mTextNG = nullptr;
    eng::Label* mTextLingLi = nullptr;
    eng::Label* mTextLiLiangCZ = nullptr;
    eng::Label* mTextLingLiCZ = nullptr;
    eng::Label* mTextNLCZ = nullptr;
    eng::Label* mTextLiLiangAssistance = nullptr;
    eng::Label* mTextNGAssistance = nullptr;
    eng::Label* mTextLingLiAssistance = nullptr;
    eng::Label* mTextLiLiangCZAssistance = nullptr;
    eng::Label* mTextLingLiCZAssistance = nullptr;
    eng::Label* mTextNLCZAssistance = nullptr;
    eng::Label* mTextFailPercent = nullptr;
    eng::Label* mTextCost = nullptr;
    eng::MenuItemImage* mBtnOk = nullptr;
    eng::MenuItemImage* mBtnClose = nullptr;
    eng::MenuItemImage* mBtnLockLeft = nullptr;
    eng::MenuItemImage* mBtnLockRight = nullptr;
    eng::ControlButton* mBtnPetMain = nullptr;
    eng::ControlButton* mBtnPetAssistance = nullptr;
    cvMoneyLineLayer* mCcbMoneyLine = nullptr;
    eng::Node* mNodePos = nullptr;

    int mComparePetBaseId = 0;
    int mComparePetLv = 0;

protected:
    cvRongLingLayer() = default;

    // Pets, pills, labels and cost back to the empty screen.
    void ResetScreen();
    // The rate and the cost of the chosen pair.
    void RecomputeCost();
    // One side's portrait and six attribute labels.
    void ShowPet(cvPet* pet, bool mainSide);
    // The remove buttons and marks shown exactly for the sides holding a pill.
    void SetRemoveBtn();
    // Gives a pill's shown count back (+1).
    static void GiveBackPill(int goodsId);
    // Opens the pet picker for a side, leaving out the other side's pet.
    void OpenPetPicker(int side, int hiddenPetId);
    void OpenPillPicker(int side, int subType);
    void OnResultMovement(eng::Armature* armature, eng::MovementEventType type, const std::string& movement);
    void OnGuideDialogEnd(void* step);
    void OnGuideNothing(eng::Ref* sender);
    void GuideWait(int next);

    int mMainPetId = 0;
    int mAssistantPetId = 0;
    int mMainPill = 0;
    int mAssistantPill = 0;
    int mSide = 0;
    int mLock = LOCK_NONE;
    int mCost = 0;
    bool mGuideFlag = false;
    eng::Node* mComparison = nullptr;  // retained
};

class cvRongLingLayerLoader : public kxScreenLoader<cvRongLingLayer, cvRongLingLayerLoader> {};
