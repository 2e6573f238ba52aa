#pragma once
// The bag screen: the player's goods and unworn equipment as a grid of icons,
// five a row, one category at a time under six tabs; a side panel with the
// touched item and the actions its category allows (use, fragment synthesis,
// the furnace, the spirit hall); tip marks on the tabs of newly received
// goods; and a short tutorial from the fragment tab to one synthesis.
#include "engine/TableView.h"
#include "ui/kxGuidedScreen.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng
class cvBag40DataSource;
class cvBagGridTableView;

class cvBag40Layer : public kxGuidedScreen, public eng::TableViewDelegate {
public:
    static constexpr const char* kClassName = "cvBag40Layer";
    static constexpr int kIconTag = 101;              // the side panel's icon in "mSprSelGrid"
    static constexpr float kIconScale = 2.4390244f;   // the side panel's icon
    static constexpr float kFragmentIconScale = 2.0f; // ... of a fragment of sub-type 1
    static constexpr int kEquipmentCategory = 6;
    static constexpr int kGuideGoodsId = 10903;       // the fragment the tutorial synthesises
    static constexpr const char* kTipArmatureFile = "img/s_ui/tip/tip.ExportJson";
    static constexpr const char* kTipArmature = "tip";
    static constexpr const char* kTipAnimation = "Animation1";

    static cvBag40Layer* create();
    ~cvBag40Layer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Sends the tidy request, loads the icon sheets, builds the grid, shows
    // the first tab and an empty side panel, runs the tip check 0.01 s later
    // and registers with the tutorial.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void GuideLoop(int step) override;
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;

    // The tabs (list modes 1 to 6), use, furnace and spirit hall, close.
    void OnBtnShowAll(eng::Ref* sender);
    void OnBtnShowConsumables(eng::Ref* sender);
    void OnBtnShowHunyu(eng::Ref* sender);
    void OnBtnShowMaterial(eng::Ref* sender);
    void OnBtnShowEquipment(eng::Ref* sender);
    void OnBtnShowOther(eng::Ref* sender);
    // In the fragment list: the synthesis popup of the selected fragment;
    // otherwise the use request of the selected goods when it can be used.
    void OnBtnItemUse(eng::Ref* sender);
    void OnBtnItemHeCheng(eng::Ref* sender);
    void OnBtnItemXiangQian(eng::Ref* sender);
    void OnBtnClose(eng::Ref* sender);

    // Replies: the tidy result reloads the grid; the use result reloads it
    // and shows the selected goods' new count, or clears the panel when it is gone.
    void UpdataCangku();
    void UpdataItemAfterUse();
    // Keeps the kind (1 pet, 2 equipment) and table id of a synthesis result;
    // the last one wins.
    void GetHechengRS(int kind, int id);
    int GetHechengKind() const { return mHechengKind; }
    int GetHechengId() const { return mHechengId; }
    // After a successful synthesis: closes the synthesis popup, opens the
    // result popup, lists the fragments with no tab highlighted.
    void ShowHechengResult();
    // The tip mark of the tab that lists goods of that type (1 to 5; 6 for
    // equipment), as the bag's new-item check reports it.
    void SetCommontips(int goodsType, bool show);

    // The side panel: an item of a category (1 to 5 goods, 6 equipment) and
    // unique id; (0, 0) clears it.
    void ShowItemInfo(int category, int id);
    // Tab m (1 to 6) highlighted, the others dimmed; 7 highlights none.
    void SetBtnsState(int mode);
    // Hides the selection mark of every slot in view.
    void SetSeleltIconNo();
    // The slot in view showing goods of that table id, or null.
    eng::Sprite* GetGuideHechengTargetNode(int goodsId = kGuideGoodsId) const;
    // The tab of a list mode (1 to 6), the goods type it lists, and the tag of
    // its tip holder in "mNodeCommonTips".
    static int GoodsTypeOfMode(int mode);
    static int ModeOfGoodsType(int goodsType);
    static int TipHolderTagOfMode(int mode);

    int GetSelectedType() const { return mSelectedType; }
    int GetSelectedId() const { return mSelectedId; }
    int GetUseMode() const { return mUseMode; }
    cvBagGridTableView* GetItemTableView() const { return mItemTableView; }
    cvBag40DataSource* GetItemDataSource() const { return mItemDataSource; }

    eng::MenuItemImage* mBtnShowAll = nullptr;
    eng::MenuItemImage* mBtnShowConsumables = nullptr;
    eng::MenuItemImage* mBtnShowHunyu = nullptr;
    eng::MenuItemImage* mBtnShowMaterial = nullptr;
    eng::MenuItemImage* mBtnShowEquipment = nullptr;
    eng::MenuItemImage* mBtnShowOther = nullptr;
    eng::MenuItemImage* mBtnItemHeCheng = nullptr;
    eng::MenuItemImage* mBtnItemXiangQian = nullptr;
    eng::MenuItemImage* mBtnItemUse = nullptr;
    eng::Sprite* mSprItemHeCheng = nullptr;
    eng::Sprite* mSprItemXiangQian = nullptr;
    eng::Sprite* mSprItemUse = nullptr;
    eng::Sprite* mSprSelGrid = nullptr;
    eng::Sprite* mSprSuipian = nullptr;
    eng::Label* mLabItemName = nullptr;
    eng::Label* mLabItemNum = nullptr;
    eng::Label* mLabItemEffect = nullptr;
    eng::Node* mNodeScr = nullptr;
    eng::Node* mNodeXiaohao = nullptr;
    eng::Node* mNodeScrollView = nullptr;
    eng::Node* mNodeCommonTips = nullptr;

protected:
    cvBag40Layer() : kxGuidedScreen(kClassName) {}
    template <class T>
    friend T* kxNewScreen();

    void ShowTab(int mode);
    void CreateItemTableView();
    void DelayInitCallfunc();
    void ShowSelectedCount();

    int mSelectedType = 0;
    int mSelectedId = 0;
    int mHechengKind = 0;
    int mHechengId = 0;
    int mUseMode = 0;
    cvBagGridTableView* mItemTableView = nullptr;  // a child of "mNodeScrollView"
    cvBag40DataSource* mItemDataSource = nullptr;
};

class cvBag40LayerLoader : public kxScreenLoader<cvBag40Layer, cvBag40LayerLoader> {};
