#pragma once
// The trade market: a column of category buttons (the filter panel), the
// market's price lines of the chosen category, and a grid of the player's own
// items that the market takes, three to a row, under two tabs (equipment,
// goods). One action button buys the chosen market line at its TradeSell or,
// after a confirmation, sells the chosen own item at the market's TradeBuy,
// whichever side was touched last. Each market update refreshes the lists
// (the grid keeps the highlighted tab) and the choice's trade id and price.
//
// Items a pet wears are never offered for sale.
#include <memory>

#include "engine/GuiWidget.h"
#include "engine/TableView.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
class Label;
class MenuItemImage;
class ScrollView;
class Sprite;
namespace gui {
class ScrollView;
}
}  // namespace eng
class GoodsLineDataSource;
class cvFilterLayer;
class cvBagGridTableView;
class cvItemDataSource;
using cvStockItemGridTableView = cvBagGridTableView;

class cvStockLayer : public kxCcbControl, public eng::TableViewDelegate {
public:
    static constexpr const char* kClassName = "cvStockLayer";
    // TRADE_QUE_TYPE, named from the market's side.
    static constexpr int kTradeGet = 1;
    static constexpr int kTradeBuy = 2;   // the market buys: the player sells
    static constexpr int kTradeSell = 3;  // the market sells: the player buys
    enum Side { SIDE_NONE = 0, SIDE_MARKET = 1, SIDE_OWN = 2 };
    enum Tab { TAB_EQUIPMENT = 0, TAB_GOODS = 1 };

    static cvStockLayer* create();
    ~cvStockLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Builds the lists and the column, then asks the server for the market.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    virtual int getCurFilterType() const { return mCurFilterType; }
    virtual void setCurFilterType(int tag) { mCurFilterType = tag; }
    virtual eng::Array* getCurEquipList() const { return mCurEquipList; }
    virtual void setCurEquipList(eng::Array* list);
    virtual int getCurEquipId() const { return mCurEquipId; }
    virtual void setCurEquipId(int id) { mCurEquipId = id; }
    virtual int getCurEquipSysId() const { return mCurEquipSysId; }
    virtual void setCurEquipSysId(int id) { mCurEquipSysId = id; }
    virtual int getCurEquipPrice() const { return mCurEquipPrice; }
    virtual void setCurEquipPrice(int price) { mCurEquipPrice = price; }

    // The price lines of the current category.
    void UpdatePlayerList();
    // The grid shows the goods the market takes.
    void UpdateWarehouseInfo();
    // After a market update: the lines, the grid of the highlighted tab and the choice.
    void Refresh();
    // The choice's trade id and price from the market as it is now.
    void RefreshCurSelectItemPrice();
    // A category from the filter panel: its lines, and nothing chosen.
    void UpdateFilter(int tag);
    // The player's gold and money.
    void UpdatePlayerMoney() override;
    // Chooses the price line at that index of the current lines.
    void GetCurEquipId(int index);
    // The action button reads "buy" (true) or "sell".
    void UpdateSellButtonState(bool buy);

    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;

    void OnBtnClose(eng::Ref* sender);
    void OnBtnSell(eng::Ref* sender);
    void OnBtnAll(eng::Ref* sender);
    void OnBtnWarehouse(eng::Ref* sender);
    // The sale question's answer.
    void OnConfirm(bool yes, eng::Ref* param);
    // A touch agent of the category column.
    void AgentTouchCallFunc(eng::Ref* sender, eng::gui::TouchEventType type);

    Side GetSide() const { return mSide; }
    Tab GetTab() const { return mTab; }
    eng::TableView* GetLineTable() const { return mLineTable; }
    GoodsLineDataSource* GetLineSource() const { return mLineSource.get(); }
    cvStockItemGridTableView* GetGrid() const { return mGrid; }
    cvItemDataSource* GetGridSource() const { return mGridSource; }
    cvFilterLayer* GetFilterPanel() const { return mFilter; }
    // The touch agent over button i of the filter panel (in its column order).
    eng::gui::Layout* GetAgent(int index) const;

    eng::Node* mNodeItemList = nullptr;
    eng::Node* mNodeGoodList = nullptr;
    eng::Node* mNodeBtnsList = nullptr;
    eng::ScrollView* mScrollview = nullptr;
    eng::MenuItemImage* mBtnAll = nullptr;
    eng::MenuItemImage* mBtnWarehouse = nullptr;
    eng::Sprite* mIconBuy = nullptr;
    eng::Sprite* mIconSell = nullptr;
    eng::Label* mTextMoney = nullptr;
    eng::Label* mTextYB = nullptr;

protected:
    cvStockLayer();
    template <class T>
    friend T* kxNewScreen();

    void InitUI();
    void CreateItemTableView();
    void CreateLeftBtnsList();
    // The grid shows the equipment (not worn) or the goods the market takes.
    void ShowOwnItems(Tab tab);
    void TouchOwnItem(eng::TableViewCell* row);

    int mCurFilterType = 1;
    eng::Array* mCurEquipList = nullptr;
    int mCurEquipId = 0;
    int mCurEquipSysId = 0;
    int mCurEquipPrice = 0;
    Side mSide = SIDE_NONE;
    // The trade and price the open sell question showed: the confirm sends
    // these, whatever a market update has changed since.
    int mAskedTradeId = 0;
    int mAskedPrice = 0;
    Tab mTab = TAB_GOODS;
    std::unique_ptr<GoodsLineDataSource> mLineSource;
    eng::TableView* mLineTable = nullptr;         // a child of "mNodeGoodList"
    cvItemDataSource* mGridSource = nullptr;      // retained
    cvStockItemGridTableView* mGrid = nullptr;    // a child of "mNodeItemList"
    cvFilterLayer* mFilter = nullptr;             // inside the column's list item
    eng::gui::Layout* mColumnItem = nullptr;      // the column's one list item
};

class cvStockLayerLoader : public kxScreenLoader<cvStockLayer, cvStockLayerLoader> {};
