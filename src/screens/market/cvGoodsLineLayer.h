#pragma once
// One price line of the trade market: a stock entry's item (icon, name,
// quality frame), the price the market pays (TradeBuy) and the price it asks
// (TradeSell), each with its currency and its trend against the record's
// base price, and the chosen look. GoodsLineDataSource lists the market's
// stock entries of the chosen category as such lines.
#include <string>

#include "engine/TableView.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
class Label;
class NineSliceSprite;
class Sprite;
}  // namespace eng
class StockInfo;

class cvGoodsLineLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvGoodsLineLayer";
    static constexpr const char* kTrendUpFrame = "40192626.png";
    static constexpr const char* kTrendDownFrame = "40192627.png";
    static constexpr const char* kMoneyFrame = "40191208.png";  // priced in money
    static constexpr const char* kGoldFrame = "40191207.png";   // priced in gold
    static constexpr const char* kFragmentMark = "40192640.png";
    static constexpr int kFragmentMarkTag = 360;
    static constexpr float kGoodsIconWidth = 68.0f;

    static cvGoodsLineLayer* create();
    ~cvGoodsLineLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Shows the stock entry.
    void ShowData(StockInfo* stock);
    // The chosen or the normal background.
    void RefreshSelectIcon(bool chosen);
    // The quality frame (1 to 6) on "mSpKuang"; another quality leaves it.
    void SetEquipSuipBackBg(int quality);
    // The trend text of a price against a base price: "UI_Stock_Down" below
    // it, "UI_Stock_Up" otherwise, with the change in percent of the base.
    static std::string TrendText(int price, int basePrice);

    eng::Sprite* mIconEquip = nullptr;
    eng::Sprite* mIconMoneyBuy = nullptr;
    eng::Sprite* mIconMoneySell = nullptr;
    eng::Sprite* mIconTrend1 = nullptr;
    eng::Sprite* mIconTrend2 = nullptr;
    eng::Sprite* mSpKuang = nullptr;
    eng::Label* mTextName = nullptr;
    eng::Label* mTextMoneyBuy = nullptr;
    eng::Label* mTextMoneySell = nullptr;
    eng::Label* mTextTrend1 = nullptr;
    eng::Label* mTextTrend2 = nullptr;
    eng::NineSliceSprite* mIconNormal = nullptr;
    eng::NineSliceSprite* mIconHigh = nullptr;

protected:
    cvGoodsLineLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    // One price's arrow and text; a base price of 0 shows no trend.
    static void ShowTrend(eng::Sprite* arrow, eng::Label* text, int price, int basePrice);
};

class cvGoodsLineLayerLoader : public kxScreenLoader<cvGoodsLineLayer, cvGoodsLineLayerLoader> {};

// The price lines of the market: one 500 x 130 line per stock entry of its
// array, line i showing entry i (the table fills from the top). A reset
// marks no line chosen; a touched line becomes the chosen one.
class GoodsLineDataSource : public eng::TableViewDataSource {
public:
    static constexpr int kLineTag = 10;
    static constexpr float kLineWidth = 500.0f;
    static constexpr float kLineHeight = 130.0f;

    GoodsLineDataSource();
    ~GoodsLineDataSource() override;
    GoodsLineDataSource(const GoodsLineDataSource&) = delete;
    GoodsLineDataSource& operator=(const GoodsLineDataSource&) = delete;

    virtual bool getIsReseetSelect() const { return mReset; }
    virtual void setIsReseetSelect(bool reset) { mReset = reset; }
    virtual eng::Array* getArrayGoodsList() const { return mLines; }
    // Retains the new array (null: an empty one).
    virtual void setArrayGoodsList(eng::Array* lines);
    int getChosenIndex() const { return mChosen; }

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;

    // Shows entry idx of the array on the line, when there is one.
    void SetGridData(cvGoodsLineLayer* line, unsigned int idx);
    // The cell's price line (its child of tag kLineTag), or null.
    static cvGoodsLineLayer* FindGridFromCell(eng::Node* cell);
    // Makes the touched cell's line the chosen one and redraws the lines in view.
    void UpdateSelectIcon(eng::TableView* table, eng::TableViewCell* cell);

private:
    eng::Array* mLines;
    bool mReset = true;
    long mChosen = -1;
};
