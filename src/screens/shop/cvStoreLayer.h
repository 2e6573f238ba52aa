#pragma once
// The first-generation store: shop products in rows (name, description,
// price, buy button) under four tabs, a product's goods information or gift
// contents when its row is touched, and the buy popup from a row's button.
// Nothing in the game opens it; it has no registered layout and opens from
// its own (kLayoutFile).
#include "engine/TableView.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
}  // namespace eng
class cvMoneyLine2Layer;
class cvStoreLineLayer;

// The rows of one product list (engine integers: product ids), from the top.
class cvStoreDataSource : public eng::Ref, public eng::TableViewDataSource {
public:
    static constexpr int kRowTag = 100;
    static constexpr float kRowOffsetX = 35.0f;

    static cvStoreDataSource* create();
    ~cvStoreDataSource() override;

    void SetList(eng::Array* list);
    eng::Array* GetList() const { return mList; }
    void SetItemSize(const eng::Size& size) { mRowSize = size; }
    const eng::Size& GetItemSize() const { return mRowSize; }
    // The product id of row i, or 0.
    int ProductAt(unsigned int row) const;

    eng::Size tableCellSizeForIndex(eng::TableView* table, unsigned int idx) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;
    static cvStoreLineLayer* RowOf(eng::Node* cell);

protected:
    cvStoreDataSource();

    eng::Array* mList = nullptr;
    eng::Size mRowSize{896.0f, 119.0f};
};

class cvStoreLayer : public kxCcbControl, public eng::TableViewDelegate {
public:
    static constexpr const char* kClassName = "cvStoreLayer";
    static constexpr const char* kLayoutFile = "data/ccb/chongwu/daoju/shangcheng.ccbi";
    static constexpr int kTabs = 4;
    static constexpr int kFirstTab = 1001;
    static constexpr int kHighlightTag = 4;
    // Store modes by tab: 0 products of type 0, 1 and 3 empty, 2 products of type 1.
    enum { MODE_PROPS = 0, MODE_GOLD = 1, MODE_SILVER = 2, MODE_GIFTS = 3 };

    static cvStoreLayer* create();
    // Opens the store from its layout; the screen, or null.
    static cvStoreLayer* Open();
    ~cvStoreLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Measures the row, builds the product list under the first tab, fills the wallet.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    // Mode 0: the goods information of the row's product; mode 2: its gift contents.
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;
    // Snaps a resting list onto whole rows.
    void scrollViewDidScroll(eng::ScrollView* view) override;

    void OnClickProp(eng::Ref* sender, unsigned int event);
    void OnClickSShapeGold(eng::Ref* sender, unsigned int event);
    void OnClickSilverBtn(eng::Ref* sender, unsigned int event);
    void OnClickGiftBag(eng::Ref* sender, unsigned int event);
    void OnBtnClose(eng::Ref* sender);
    void OnClickSilver1(eng::Ref*) {}
    void OnClickSilver10(eng::Ref*) {}
    void OnClickGold1(eng::Ref*) {}
    void OnClickGold10(eng::Ref*) {}

    // Shows the list of a mode unless it is shown already.
    void ShowSelectData(int mode);
    eng::Array* GetCurrentData() const;
    // A row's buy button: the buy popup of its product.
    void OnTableItemClick(int row, int productId);
    void updateCellAtIndex(int row);
    // The wallet's currencies again.
    void RefreshUI();
    void ZoomHeadIcon();

    int GetStoreMode() const { return mStoreMode; }
    eng::TableView* GetTableView() const { return mStoreTableView; }
    int GetRowRemainder() const { return mRowRemainder; }
    const eng::Size& GetRowSize() const { return mRowSize; }

    eng::Node* mControlNode = nullptr;
    eng::Node* mScrollViewNode = nullptr;
    cvMoneyLine2Layer* mWallet = nullptr;
    eng::Node* mCallNode = nullptr;

protected:
    cvStoreLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    void SelectTab(int tab);

    int mStoreMode = MODE_PROPS;
    eng::Array* mEmptyList = nullptr;
    eng::Size mRowSize;
    eng::TableView* mStoreTableView = nullptr;  // retained
    cvStoreDataSource* mStoreDataSource = nullptr;
    int mRowRemainder = 0;
};

class cvStoreLayerLoader : public kxScreenLoader<cvStoreLayer, cvStoreLayerLoader> {};
