#pragma once
// The pet workshop: one screen with three pages under a shared title bar,
// close button and currency bar.
//   1 fusion: two pet slots, a grid of consumables of sub-types 4 and 5, the
//     success rate and gold cost of the pair and the fusion request;
//   2 pet list: the player's pets two to a row, filtered by race, with a side
//     panel for the tapped pet and its three worn items;
//   3 pet detail: portrait, stars, name, level, race, job, fighting capacity,
//     the anima level-up area and four tabs: background, equipment (a grid
//     whose items are put on by dragging them onto the pet's slots),
//     attributes (two pages) and skills.
// Nothing but its own handlers refreshes it. While a fusion it sent is
// pending, the card detail screen's refresh on pet updates is held; leaving
// the fusion page or closing the screen lets it go again.
#include <string>
#include <vector>

#include "engine/GuiPageView.h"
#include "engine/TableView.h"
#include "screens/pets/cvGrabTableView.h"
#include "ui/GuideDispatcher.h"
#include "ui/TouchEventLayer.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Armature;
class Bone;
class Label;
class Layer;
class Menu;
class MenuItemImage;
class Sprite;
namespace gui {
class TouchGroup;
}
}  // namespace eng
class cvCardHeChengChoiseLineLayer;
class cvDanYaoDataSource;
class cvGoodsDetailLayer;
class cvGoodsItem;
class cvItemSoltLayer;
class cvMoneyLine2Layer;
class cvPet;
class cvShiLingGeEquipMentDataSource;
class cvShilingHeChengDataSource;

// The members bound from the layout, by kind and name.
#define CV_HECHENG_MEMBERS(X)                                                                            \
    X(eng::Node, mControlNode) X(eng::Node, mTemp) X(eng::MenuItemImage, mBtnClose)                      \
    X(cvMoneyLine2Layer, mStatusBar) X(eng::MenuItemImage, mXJMenu) X(eng::MenuItemImage, mShilingListMenu) \
    X(eng::Node, mHeChengNode) X(eng::Node, mXianJiNode) X(eng::Node, mShiLingNode)                     \
    X(eng::Node, mScrollViewLayer) X(eng::MenuItemImage, mBtnSrc) X(eng::MenuItemImage, mBtnDst)         \
    X(eng::MenuItemImage, mBtnXianJi) X(eng::MenuItemImage, mBDDMenuItem) X(eng::MenuItemImage, mSLDMenuItem) \
    X(eng::Label, mXJMoney) X(eng::Label, mXJProbobility) X(eng::Label, mLabelSelShiling_1)             \
    X(eng::Label, mLabelSelShiling_2) X(eng::Label, mLabelQianKun) X(eng::Label, mLabelShengLing)        \
    X(eng::Sprite, mbaodidanIcon) X(eng::Sprite, mshenglingshiIcon) X(eng::Sprite, mXJOKDisableSprite)   \
    X(cvCardHeChengChoiseLineLayer, mShilingLeft) X(cvCardHeChengChoiseLineLayer, mShiling)              \
    X(eng::Menu, mListMenu) X(eng::Node, mShilingListNode) X(eng::Node, mShilingScollerNode)             \
    X(eng::Label, mListNameLable) X(eng::Label, mListLvLable) X(eng::Label, mRaceLabel)                  \
    X(eng::Label, mJobLabel) X(eng::Label, mFightingCapacityLabel) X(eng::Label, mShiLingCountLabel)     \
    X(eng::Sprite, mShilingPicture) X(eng::Sprite, mWeaponSlot) X(eng::Sprite, mclothesSlot)             \
    X(eng::Sprite, mShoesSlot) X(eng::MenuItemImage, mDetailMenu) X(eng::Node, mShilingDetailNode)       \
    X(eng::Sprite, mPortrait) X(eng::Label, mPetNameLabel) X(eng::Label, mPetLVLabel)                    \
    X(eng::Label, mDetailRaceLabel) X(eng::Label, mDetailJobLabel) X(eng::Label, mDetailFightingCapacityLabel) \
    X(eng::Node, mAttrMenuNode) X(eng::MenuItemImage, mZBackMenu) X(eng::MenuItemImage, mZEquipmentMenu) \
    X(eng::MenuItemImage, mZAttrMenu) X(eng::MenuItemImage, mZSkillMenu) X(eng::MenuItemImage, mUpLv1Menu) \
    X(eng::MenuItemImage, mUp5LvMenu) X(eng::Label, mLiqiLabel) X(eng::Label, mS1XYLingQiLabel)          \
    X(eng::Label, mS2XYLingQiLabel) X(eng::Node, mBeiJingNode) X(eng::Label, mDescLabel)                 \
    X(eng::Label, mRaceDescLabel) X(eng::Label, mJobDescLabel) X(eng::Node, mEquipmentNode)              \
    X(eng::Node, mEquipMentNode) X(eng::Node, mEquipmentScrollerNode) X(eng::Sprite, mZEquipmentSlot)    \
    X(eng::Sprite, mZClothesSlot) X(eng::Sprite, mZShoesSlot) X(eng::Sprite, mSlotIcon)                  \
    X(cvGoodsDetailLayer, mEquipmentDetailCCB) X(cvItemSoltLayer, mItemNodeCCB) X(eng::Node, mAttrNode)  \
    X(eng::Node, mAttrPageScrollNode) X(eng::Sprite, mBaseAttrSprite) X(eng::Sprite, mFightingAttrSprite) \
    X(eng::Sprite, mArmAttr) X(eng::MenuItemImage, mAttrLeftPageMenu) X(eng::MenuItemImage, mAttrRihgtMenu) \
    X(eng::Node, mSkillNode) X(eng::Menu, mSkillMenu) X(eng::Sprite, mDetailSkillSolt)                   \
    X(eng::Label, mSkillName) X(eng::Label, mIsTianfuLabel) X(eng::Label, mSkillDetail)                  \
    X(eng::Label, mSkillDetail1) X(eng::Label, mSkillDetail2)

class cvCardHeChengLayer : public kxCcbControl,
                           public eng::TableViewDelegate,
                           public GuideDispatcher,
                           public cvGrabTableOwner {
public:
    static constexpr const char* kLayoutFile = "data/ccb/chongwu/hecheng/fengyinshi.ccbi";
    static constexpr const char* kDragPicture = "img/ui/icon/yaoping.png";
    static constexpr const char* kResultArmatureFile = "img/ui/ui_effect/kapaidongh/kapaidongh.ExportJson";
    static constexpr const char* kResultArmature = "kapaidongh";
    static constexpr int kResultCardTag = 1001;
    static constexpr int kPetCardTag = 101;      // the chosen pet's card on mBtnSrc / mBtnDst
    static constexpr int kUpFormatTag = 1101;    // children of mShiLingNode
    static constexpr int kDownFormatTag = 1102;
    static constexpr int kFirstLabelsTag = 1101;  // first pet's six labels, + 0 to 5
    static constexpr int kSecondLabelsTag = 1201;
    static constexpr int kStarMarkTag = 1100;    // + k: star mark k of mAttrMenuNode
    static constexpr int kSkillIconTag = 1002;   // + i: skill icon i of mSkillNode
    static constexpr int kSkillIcons = 5;
    static constexpr int kAttrLabelTag = 100;
    static constexpr int kAttrFontSize = 23;
    static constexpr int kCardX = 110;
    static constexpr int kCardY = 152;

    enum Page { PAGE_NONE = 0, PAGE_FUSION = 1, PAGE_LIST = 2, PAGE_DETAIL = 3 };

    static cvCardHeChengLayer* create();
    ~cvCardHeChengLayer() override;
    // Icon resources; claims touches at priority 0, swallowing.
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void LoadCcbFinish() override;
    // Closes, leaves the tutorial and lets the card detail's refresh go.
    void removeFromParent() override;
    // Hides the item popup; claims the touch.
    bool onTouchBegan(eng::Touch* touch) override;

    void scrollViewDidScroll(eng::ScrollView* view) override;
    // By page: 1 the consumables grid, 2 the pet list, 3 the equipment grid.
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;
    void GuideLoop(int step) override;

    // --- handlers
    void OnBtnClose(eng::Ref* sender);
    void OnBtnPage1(eng::Ref* sender);
    void OnBtnPage2(eng::Ref* sender);
    void OnClickAllMenu(eng::Ref* sender);
    void OnClickGodMenu(eng::Ref* sender);
    void OnClickHumanMenu(eng::Ref* sender);
    void OnClickDemonMenu(eng::Ref* sender);
    void OnClickGhostMenu(eng::Ref* sender);
    void OnDetailClick(eng::Ref* sender);
    void OnReturnListClick(eng::Ref* sender);
    void OnBackgroundClick(eng::Ref* sender);
    void OnEquipmentClick(eng::Ref* sender);
    void OnAttrClick(eng::Ref* sender);
    void OnSkillClick(eng::Ref* sender);
    void OnAttrLeftPageClick(eng::Ref* sender);
    void OnAttrRihgtClick(eng::Ref* sender);
    void OnClickSkill1(eng::Ref* sender);
    void OnClickSkill2(eng::Ref* sender);
    void OnClickSkill3(eng::Ref* sender);
    void OnClickSkill4(eng::Ref* sender);
    void OnClickSkill5(eng::Ref* sender);
    void OnClickSkill6(eng::Ref* sender);
    void OnUpLv1Click(eng::Ref* sender);
    void OnUp5LvClick(eng::Ref* sender);
    void OnWeaponClick(eng::Ref* sender);
    void OnClothesClick(eng::Ref* sender);
    void OnShoesClick(eng::Ref* sender);
    void OnBtnSrc(eng::Ref* sender);
    void OnBtnDst(eng::Ref* sender);
    void OnBtnXianJi(eng::Ref* sender);
    void OnClickBDD(eng::Ref* sender);
    void OnClickSLD(eng::Ref* sender);
    void OnClickBaodiBtn(eng::Ref* sender);
    void OnClickShenglingBtn(eng::Ref* sender);

    // --- pages and the list (2)
    void ChangeStatic(int state);
    void ShowHeCheng(bool show);
    void ShowShilingList(bool show);
    void ShowShilingListByType(int type);
    void ShowFistSelectedPet();
    void ShilingListShowSelectedPet(int petId);
    void ShilingTableCellTouched(eng::TableView* table, eng::TableViewCell* cell);
    void RefreshUpEquipmentInfoPanel();

    // --- the detail page (3)
    void ShowPetDetailNode(bool show);
    void RefreshPetDetailPanel();
    void ShowDetailNode(int tab);
    void ShowAttr(cvPet* pet);
    void ShowPetBeiJing(cvPet* pet);
    void ShowPetSkill(cvPet* pet);
    void ShowSkillDetail(int n);
    void EquipmentTable(eng::TableView* table, eng::TableViewCell* cell);
    // Where a popup of that size goes at a point, kept inside the screen.
    eng::Point GetViewPosition(const eng::Size& size, const eng::Point& point) const;
    bool IsGragIem(cvGrabTableView* view, eng::TableViewCell* cell) override;
    void EquipmentMoveEnd(const eng::Point& point) override;

    // --- level-up and fusion rules
    // The anima from one level to another for a pet base id; 0 when the
    // tables give no value (a missing row, or a star without a column).
    int GetLevelUpReqExp(int petBaseId, int level, int targetLevel);
    void ShowAnima(int petId);
    void CountCombineMoner(cvPet* first, cvPet* second);
    bool IsMoneyEnough() const;
    // Both slots hold two different pets the player still has.
    bool IsFusionPairValid() const;
    void ChangeHechengState();

    // --- the fusion page (1)
    void RefreshCurrentlySelectPetArray(int id);
    void OnSelectXJPet(int petId);
    void ChangeBtnSrc(int petId);
    void ChangeBtnDst(int petId);
    void ShowPetAttr(const std::vector<eng::Label*>& labels, cvPet* pet);
    void ShowSelectdDanYao(int id);
    void DanyaoTableCellTouched(eng::TableView* table, eng::TableViewCell* cell);
    void OnXJResult(bool ok, int resultPetId);
    void ShowNewCardWindow();
    void ShowHeChengPet();
    void ShowXJResult(cvPet* pet);
    void ShowUpOrDownText(int change, eng::Label* label);
    void onFrameEvent(eng::Bone* bone, const std::string& event, float eventTime, float currentTime);
    bool TouchEventCallFunc(eng::Touch* touch, TouchEventLayer::EventType type);
    void OnSelectBaGuaShiTou(eng::Ref* sender, int* id);
    void OnFYSResult(bool ok);
    void SetFYSReSultPetID(int petId);
    eng::Node* GetGuideDanYao() const;
    void GuideClickDanYaoCallFunc(eng::Ref* slot);

    // --- state
    int GetPageState() const { return mPageState; }
    int GetShownPetId() const { return mShownPetId; }
    int GetFirstPetId() const { return mFirstPetId; }
    int GetSecondPetId() const { return mSecondPetId; }
    int GetResultPetId() const { return mResultPetId; }
    int GetPickerTarget() const { return mPickerTarget; }
    int GetBaoDiId() const { return mBaoDiId; }
    int GetShengLingId() const { return mShengLingId; }
    int GetFusionCost() const { return mFusionCost; }
    int GetSelectedSkillIndex() const { return mSelectedSkillIndex; }
    const std::string& GetCountFormat() const { return mCountFormat; }
    const std::string& GetUpFormat() const { return mUpFormat; }
    const std::string& GetDownFormat() const { return mDownFormat; }
    const int* GetOldGrowths() const { return mOldGrowths; }
    cvShilingHeChengDataSource* GetPetListSource() const { return mPetListSource; }
    eng::TableView* GetPetListTable() const { return mPetListTable; }
    cvDanYaoDataSource* GetPillSource() const { return mPillSource; }
    eng::TableView* GetPillTable() const { return mPillTable; }
    cvShiLingGeEquipMentDataSource* GetEquipmentSource() const { return mEquipmentSource; }
    cvGrabTableView* GetEquipmentGrid() const { return mEquipmentGrid; }
    eng::Sprite* GetDragSprite() const { return mDragSprite; }
    cvGoodsDetailLayer* GetItemPopup() const { return mItemPopup; }
    eng::gui::PageView* GetAttrPageView() const { return mAttrPageView; }
    eng::gui::TouchGroup* GetAttrTouchGroup() const { return mAttrTouchGroup; }
    eng::Node* GetAttrColumn(int column) const;
    const std::vector<eng::Label*>& GetFirstLabels() const { return mFirstLabels; }
    const std::vector<eng::Label*>& GetSecondLabels() const { return mSecondLabels; }
    eng::Layer* GetResultLayer() const { return mResultLayer; }
    eng::Armature* GetResultArmature() const { return mResultArmature; }
    TouchEventLayer* GetResultOverlay() const { return mResultOverlay; }
    bool IsCardEnded() const { return mCardEnded; }

#define CV_HECHENG_DECLARE(T, name) T* name = nullptr;
    CV_HECHENG_MEMBERS(CV_HECHENG_DECLARE)
#undef CV_HECHENG_DECLARE

protected:
    cvCardHeChengLayer() = default;

    void InitPetDetaiNode();
    void InitAttrPages();
    void InitBaoDiDangTable();
    void InitShilingTable();
    // The pet shown in the detail page (the list's current pet), or null.
    cvPet* DetailPet() const;
    // The slot of an item of a row under the table's last touch offset, or null.
    static eng::Node* ItemUnderOffset(eng::TableView* table, eng::TableViewCell* cell, int firstTag, int count);
    void SetPetSlotIcon(eng::Sprite* slot, const cvGoodsItem* item);
    void SendLevelUp(int levels, bool checkAnima);
    void ChangeFusionSlot(bool first, int petId);
    void OnGuideDialogEnd(void* step);
    void OnGuideDanYao(eng::Ref* slot);
    void OnAttrPageTurned(eng::Ref* sender, eng::gui::PageViewEventType type);
    void RemoveResultDisplay();
    // Lets the card detail screen's refresh on pet updates go again.
    static void ReleasePetUpdateHold();

    int mPageState = PAGE_NONE;
    int mShownPetId = 0;
    int mFirstPetId = -1;
    int mSecondPetId = -1;
    int mResultPetId = 0;
    int mPickerTarget = 1;
    cvGoodsItem* mBaoDiItem = nullptr;     // set only by OnSelectBaGuaShiTou; not retained
    cvGoodsItem* mShengLingItem = nullptr;
    int mBaoDiId = 0;       // the chosen goods of sub-type 4
    int mShengLingId = 0;   // the chosen goods of sub-type 5
    int mOldGrowths[3] = {};  // the first pet's BLCZ, NXCZ, LQCZ when it was chosen
    int mFusionCost = 0;
    int mSelectedSkillIndex = 0;
    std::string mCountFormat;
    std::string mUpFormat;
    std::string mDownFormat;
    bool mEquipmentShownOnce = false;
    bool mCardEnded = false;

    cvShilingHeChengDataSource* mPetListSource = nullptr;  // retained
    eng::TableView* mPetListTable = nullptr;               // retained
    cvDanYaoDataSource* mPillSource = nullptr;             // retained
    eng::TableView* mPillTable = nullptr;                  // retained
    cvShiLingGeEquipMentDataSource* mEquipmentSource = nullptr;  // retained
    cvGrabTableView* mEquipmentGrid = nullptr;             // retained
    eng::Sprite* mDragSprite = nullptr;                    // retained
    cvGoodsDetailLayer* mItemPopup = nullptr;              // retained
    eng::gui::PageView* mAttrPageView = nullptr;           // retained
    eng::gui::TouchGroup* mAttrTouchGroup = nullptr;       // retained
    eng::Node* mAttrColumns[3] = {};                       // retained
    std::vector<eng::Label*> mFirstLabels;                 // children of mShiLingNode
    std::vector<eng::Label*> mSecondLabels;
    eng::Layer* mResultLayer = nullptr;                    // retained; child 1001 is the result card
    eng::Armature* mResultArmature = nullptr;              // retained while shown
    TouchEventLayer* mResultOverlay = nullptr;             // retained while shown
};

class cvCardHeChengLayerLoader : public kxScreenLoader<cvCardHeChengLayer, cvCardHeChengLayerLoader> {};
