#pragma once
// The travelling merchant: up to eight offers of the player's exchange-shop
// goods of shop type 1, the hour of the next restock and a paid refresh.
// Tapping an offer opens the shared buy dialog with the merchant's currency
// kind. Opening the screen asks the server for the shop's goods; the replies
// of a purchase, a refresh and that request fill it again.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
class Label;
class MenuItemImage;
}  // namespace eng
class cvMysteriousLineLayer;

class cvMysteriousBusinessmanLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvMysteriousBusinessmanLayer";
    static constexpr int kShopType = 1;
    static constexpr int kCellCount = 8;
    static constexpr int kRefreshStep = 20;
    static constexpr const char* kRefreshKey = "UI_BUY_GOODSYIN_TIPCOST";

    static cvMysteriousBusinessmanLayer* create();
    ~cvMysteriousBusinessmanLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Places the screen, asks for the shop's goods and shows those held.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Fills the screen: the restock hour and the cells. Cells beyond the
    // offers are hidden and hold no offer.
    void GetUpdataArrat();
    void OnBtnClose(eng::Ref* sender);
    // Asks whether to pay for a refresh.
    void OnBtnShuaXin(eng::Ref* sender);
    void ToShuaxin(bool yes, eng::Ref* param);

    // The hour of the next restock after a local hour: 9, 12, 18 or 21.
    static int RestockHour(int hour);
    // The price of the next paid refresh after n of them: 20, 20, 40, 40, 60...
    static int RefreshCost(int refreshes);

    cvMysteriousLineLayer* GetCell(int index) const {
        return index >= 0 && index < kCellCount ? mCells[index] : nullptr;
    }
    eng::Array* GetShownOffers() const { return mOffers; }

    eng::Label* mLabTime = nullptr;
    eng::MenuItemImage* mBtnShuaXin = nullptr;

protected:
    cvMysteriousBusinessmanLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    // Asks for the shop's goods (entering or refreshing it): the reply lists them all.
    static void RequestListing(bool paid);

    cvMysteriousLineLayer* mCells[kCellCount] = {};
    eng::Array* mOffers = nullptr;
};

class cvMysteriousBusinessmanLayerLoader
    : public kxScreenLoader<cvMysteriousBusinessmanLayer, cvMysteriousBusinessmanLayerLoader> {};
