#pragma once
// The first-generation bag: the bag's goods one per row (name, description,
// count and a button), its equipment under the weapon tab, the player's pets
// as small cards six to a row, and a picking mode that lists certain stones
// and hands the one picked back to a caller. Nothing in the game opens it;
// the bag refreshes it after every goods update while it is open.
#include "engine/Point.h"
#include "engine/Size.h"
#include "engine/TableView.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
}  // namespace eng
class cvBagDataSource;
class cvShiLingList;

class cvBagLayer : public kxCcbControl, public eng::TableViewDelegate {
public:
    static constexpr const char* kClassName = "cvBagLayer";
    static constexpr int kGoodsTab = 1001;
    static constexpr int kWeaponTab = 1002;
    static constexpr int kPetsTab = 1003;
    static constexpr int kHighlightTag = 4;
    static constexpr int kPetsMode = 101;
    static constexpr int kGiftSubType = 6;
    // A picking listener's member function: (the screen, pointer to the goods' unique id).
    using PickListener = void (eng::Ref::*)(eng::Ref* sender, int* uniqueId);

    static cvBagLayer* create();
    // Clears every goods item's selected mark.
    ~cvBagLayer() override;
    // Clears every pet's selected mark and measures the row layout.
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Builds the goods and pet lists, cut to whole rows, and shows the goods.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    // A goods row: its popup (mode 0) and its selection; a pet row: the card
    // under the touch opens its pet and becomes the picked card.
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;
    // Snaps a resting goods list onto whole rows.
    void scrollViewDidScroll(eng::ScrollView* view) override;

    void OnClickGoods(eng::Ref* sender, unsigned int event);
    void OnClickWeapon(eng::Ref* sender, unsigned int event);
    void OnClickShiLing(eng::Ref* sender, unsigned int event);
    void OnClickShoes(eng::Ref* sender, unsigned int event);
    void OnBtnClose(eng::Ref* sender);
    void OnButtonDel(eng::Ref*) {}

    // Reloads the goods list (after a goods update).
    void UpdateData();
    // Picking modes 5 (sub-type 5 stones) and 4 (sub-type 4): the listener
    // receives the picked stone's unique id, then the screen closes.
    void ShowShenglingshi(eng::Ref* target, PickListener callback);
    void ShowBaoDiShi(eng::Ref* target, PickListener callback);
    // Shows a mode; with force, nothing when it is shown already.
    void ShowData(int mode, bool force);
    void ChangeData(int mode, bool force);
    // The tab's highlight and list holder.
    void clickAtNodeByIndex(int tag);
    void SelectNodeByIndex(int tag);
    void UnSelectNodeByIndex(int tag);
    // Every row's button: in the picking modes the pick.
    void ClickAtItemButton(eng::Ref* sender, int* id);
    void XJCallFun(int* id);

    int GetShowMode() const { return mShowMode; }
    int GetSelectedRow() const { return mSelectedRow; }
    eng::TableView* GetGoodsTableView() const { return mGoodsTableView; }
    eng::TableView* GetPetTableView() const { return mShiLingTableView; }
    cvBagDataSource* GetDataSource() const { return mBagDataSource; }
    cvShiLingList* GetPetList() const { return mPetList; }

    eng::Node* mControlNode = nullptr;
    eng::Node* mScrollViewNode = nullptr;
    eng::Node* mShiLingListNode = nullptr;
    eng::Label* mLabelShowCount = nullptr;
    eng::MenuItemImage* mBtnDel = nullptr;
    eng::Node* mBtnDelNode = nullptr;

protected:
    cvBagLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    void EnterPicking(int subType, int mode, eng::Ref* target, PickListener callback);
    // The holder cut to whole rows of the goods row height, with a list over it.
    eng::TableView* AddListTo(eng::Node* holder, eng::TableViewDataSource* source);
    void ShowCount();

    int mShowMode = -1;
    int mSelectedRow = -1;
    eng::Size mRowSize;
    eng::Point mSavedOffset;
    bool mRestoreOffset = false;
    eng::TableView* mGoodsTableView = nullptr;   // retained
    cvBagDataSource* mBagDataSource = nullptr;   // retained
    eng::TableView* mShiLingTableView = nullptr;  // retained
    cvShiLingList* mPetList = nullptr;           // retained
    eng::Ref* mPickTarget = nullptr;
    PickListener mPickListener = nullptr;
};

class cvBagLayerLoader : public kxScreenLoader<cvBagLayer, cvBagLayerLoader> {};
