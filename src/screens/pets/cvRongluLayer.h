#pragma once
// The furnace: five pieces of equipment of one colour, or three soul jades of
// one level, are smelted into a new one. Two tabs keep their slots; a slot is
// filled through the item picker or all at once by the one-click fill; the
// chosen items are reserved (equipment marked, jade counts lowered) until the
// smelt's result, the continue button or the closing gives them back. A
// one-click fill that finds no set leaves its tab's slots empty.
#include "ui/GuideDispatcher.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}
class cvEquipItem;
class cvGoodsItem;

class cvRongluLayer : public kxCcbControl, public GuideDispatcher {
public:
    static constexpr const char* kLayoutFile = "data/ccb/chongwu/ronlujiemian/ronlujiemian40.ccbi";
    static constexpr const char* kEquipmentSheet = "img/ui/version40/zhuangbeitubiao40/zhuangbeitubiao40.plist";
    static constexpr const char* kSoulJadeSheet = "img/ui/version40/hunyu40/hunyu40.plist";
    static constexpr const char* kScreenSheet = "img/ui/ronlujiemian40/ronlujiemian40.plist";
    static constexpr int kEquipSlots = 5;
    static constexpr int kJadeSlots = 3;
    static constexpr int kFrameTag = 888;
    static constexpr int kSmeltCost = 100;

    enum Tab { TAB_EQUIPMENT = 1, TAB_SOUL_JADE = 2 };

    static cvRongluLayer* create();
    ~cvRongluLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    // Closes and leaves the tutorial.
    void removeFromParent() override;

    void OnBtnAddYinliang(eng::Ref* sender);
    void OnBtnAddYuanbao(eng::Ref* sender);
    void OnBtnClose(eng::Ref* sender);
    void OnBtnEquipRL(eng::Ref* sender);
    void OnBtnHunyuRL(eng::Ref* sender);
    void OnBtnYijianPutIn(eng::Ref* sender);
    void OnBtnRonglian(eng::Ref* sender);
    void OnBtnjixuRL(eng::Ref* sender);
    void OnBtnEquipSelect1(eng::Ref* sender);
    void OnBtnEquipSelect2(eng::Ref* sender);
    void OnBtnEquipSelect3(eng::Ref* sender);
    void OnBtnEquipSelect4(eng::Ref* sender);
    void OnBtnEquipSelect5(eng::Ref* sender);
    void OnBtnHunyuSelect1(eng::Ref* sender);
    void OnBtnHunyuSelect2(eng::Ref* sender);
    void OnBtnHunyuSelect3(eng::Ref* sender);

    // The tab, which tells the item picker what a put-in is.
    int GetCurrentSelectType() const { return mTab; }
    // The picker's equipment for the slot being chosen; the piece it replaces
    // is unmarked.
    void UpdateSelectEquip(int equipId);
    // The picker's soul jade (it has taken one from the count) for the slot
    // being chosen; the jade it replaces gets its count back.
    void UpdateSelectHunyu(int goodsId);
    // Shows or hides every slot icon of the tab.
    void IsIconShow(bool show);
    // A smelting reply: the new item and the continue button.
    void ShowResult();
    void GuideLoop(int step) override;

    // The quality frame (colour 1 to 6) of an equipment icon, in place of an earlier one.
    static void SetEquipBackBg(eng::Sprite* icon, int colour);

    int GetTab() const { return mTab; }
    int GetSelectSlot() const { return mSelectSlot; }
    int GetEquipId(int slot) const { return slot >= 1 && slot <= kEquipSlots ? mEquipIds[slot - 1] : 0; }
    int GetHunyuId(int slot) const { return slot >= 1 && slot <= kJadeSlots ? mHunyuIds[slot - 1] : 0; }
    // The icon and "+" mark of a soul-jade slot 1 to 3 (slot 1 is drawn in mSprHunyu3).
    eng::Sprite* HunyuIcon(int slot) const;
    eng::Sprite* HunyuAddMark(int slot) const;
    eng::Sprite* EquipIcon(int slot) const;
    // Whether the filled slots of the tab make a set the server smelts.
    bool IsSetValid() const;

    eng::MenuItemImage* mBtnAddYinliang = nullptr;
    eng::MenuItemImage* mBtnAddYuanbao = nullptr;
    eng::MenuItemImage* mBtnClose = nullptr;
    eng::MenuItemImage* mBtnEquipRL = nullptr;
    eng::MenuItemImage* mBtnHunyuRL = nullptr;
    eng::MenuItemImage* mBtnYijianPutIn = nullptr;
    eng::Sprite* mSprYijian = nullptr;
    eng::MenuItemImage* mBtnRonglian = nullptr;
    eng::Sprite* mSprRonglian = nullptr;
    eng::MenuItemImage* mBtnjixuRL = nullptr;
    eng::Sprite* mSprJixuRonglian = nullptr;
    eng::MenuItemImage* mBtnEquipSelect[kEquipSlots] = {};
    eng::MenuItemImage* mBtnHunyuSelect[kJadeSlots] = {};
    eng::Label* mLabCostMoney = nullptr;
    eng::Label* mTextCopper = nullptr;
    eng::Label* mTextGold = nullptr;
    eng::Sprite* mSprRonglianResult = nullptr;
    eng::Node* mNodeEquip = nullptr;
    eng::Node* mNodeHunyu = nullptr;
    eng::Node* mNodeEquipSpr = nullptr;
    eng::Node* mNodeHunyuSpr = nullptr;
    eng::Sprite* mSprEuqip[kEquipSlots] = {};
    eng::Sprite* mSprHunyu[kJadeSlots] = {};  // mSprHunyu1 .. mSprHunyu3
    eng::Sprite* mSpAdd[kJadeSlots] = {};     // mSpAdd1 .. mSpAdd3
    eng::Sprite* mSprBG1 = nullptr;
    eng::Sprite* mSprBG2 = nullptr;

protected:
    cvRongluLayer() = default;

    void SelectEquipSlot(int slot);
    void SelectHunyuSlot(int slot);
    // Each slot icon of the tab shown exactly when its slot is filled.
    void ShowFilledIcons();
    // The one-click, smelt and continue buttons and the cost after a change.
    void RefreshButtons();
    // The state after a fill: cost 100, smelt shown, one-click and continue hidden.
    void ShowFilled();
    void ShowMoney();
    void DrawEquip(int slot, const cvEquipItem* item);
    void DrawHunyu(int slot, const cvGoodsItem* jade);
    // Every "+" mark shown exactly for an empty jade slot.
    void ShowAddMarks();
    void FillEquipment();
    void FillJades();
    // Empties the tab's slots and hides their icons.
    void ClearSlots(int tab);
    // Every equipment piece of the bag unmarked; every soul jade's shown count
    // back to the server's count.
    static void InitEquip();
    static void InitHunyu();
    static void ShowButton(eng::MenuItemImage* button, eng::Sprite* picture, bool shown);
    void GuideWait(int next);

    int mTab = TAB_EQUIPMENT;
    int mEquipIds[kEquipSlots] = {};
    int mHunyuIds[kJadeSlots] = {};
    int mSelectSlot = 0;  // equipment slots 3 to 7, soul-jade slots 8 to 10
};

class cvRongluLayerLoader : public kxScreenLoader<cvRongluLayer, cvRongluLayerLoader> {};
