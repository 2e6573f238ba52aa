#pragma once
// The shared buy dialog of the exchange shops (the travelling merchant, the
// arena exchange, the star-coin exchange, and any shop that sells an offer of
// the player's exchange-shop goods, MysteriousManInfo). It shows the offer's
// items, name, description, owned count, price and currency, asks to confirm,
// checks the balance of the opener's currency against price x count on the
// client, and sends the buy request with that count.
//
// Opening it, from a feature that links this folder:
//     cvMysteriousBuyLayer::Open(entry, CUR_TYPE_PVP);           // one of it
//     cvMysteriousBuyLayer::Open(entry, CUR_TYPE_MYSTERIOUS, 3); // a chosen count
// or by class name alone, through the screen base's refresh hook:
//     auto* dialog = dynamic_cast<kxCcbControl*>(
//         kxUIMgr::OpenByClassName("cvMysteriousBuyLayer"));
//     if (dialog) dialog->UpdatePanel(CUR_TYPE_STAR, entry);     // ShowInfo(entry, kind)
//
// The dialog stays open while the request is under way; the buy reply closes
// it (the main-scene facade), a touch outside its button closes it too.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng
class MysteriousManInfo;

// The opener's currency kind.
enum CUR_TYPE {
    CUR_TYPE_MYSTERIOUS = 1,  // the merchant: money for price type 0, gold for price type 1
    CUR_TYPE_PVP = 2,         // the arena exchange: arena points
    CUR_TYPE_STAR = 3,        // the star-coin exchange: star coins
};

class cvMysteriousBuyLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvMysteriousBuyLayer";
    static constexpr const char* kBoughtKey = "RET_PROUDUT_YIJINGBUYS_ERROR";
    static constexpr const char* kShortOfMoneyKey = "MYS_SHENMI_TIP_NO_BUGOU";
    static constexpr const char* kShortOfPointsKey = "TIP_PVPDUIHUAN_NO_ENOUGH";
    static constexpr const char* kShortOfStarsKey = "TIP_SLXK_NO_ENOUGH";

    static cvMysteriousBuyLayer* create();
    // Opens the dialog centred and shows the offer; null when it cannot be opened.
    static cvMysteriousBuyLayer* Open(MysteriousManInfo* entry, CUR_TYPE kind, int count = 1);
    ~cvMysteriousBuyLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Fills the dialog from the offer, for a count of one.
    void ShowInfo(MysteriousManInfo* entry, CUR_TYPE kind);
    // The refresh hook: ShowInfo(the offer, kind), for openers that know the
    // dialog by class name only. An object that is not an offer shows nothing.
    void UpdatePanel(int kind, eng::Ref* entry) override;
    // How many the purchase buys (1 by default, at least 1).
    void SetBuyCount(int count) { mCount = count < 1 ? 1 : count; }

    // Asks to confirm the purchase.
    void OnBtnBuy(eng::Ref* sender);
    // The purchase question's answer: checks the balance and sends the request.
    void ToBuy(bool yes, eng::Ref* param);
    // The shortage question's answer: yes opens the recharge panel.
    void ToBuyMoney(bool yes, eng::Ref* param);
    // A touch that ends outside the buy button closes the dialog (after the
    // "already bought" toast for a bought offer).
    void onTouchEnded(eng::Touch* touch) override;

    CUR_TYPE GetKind() const { return mKind; }
    int GetEntryId() const { return mEntryId; }
    int GetPrice() const { return mPrice; }
    int GetPriceType() const { return mPriceType; }
    int GetBuyCount() const { return mCount; }
    int GetBoughtCount() const { return mBought; }

    eng::Label* mLabName = nullptr;
    eng::Label* mLabNum = nullptr;
    eng::Label* mLabPrice = nullptr;
    eng::MenuItemImage* mBtnBuy = nullptr;
    eng::Sprite* mSprIcon = nullptr;
    eng::Sprite* mSpDi = nullptr;
    eng::Sprite* mSprSuipian = nullptr;
    eng::Sprite* mSpKuang = nullptr;
    eng::Label* mLabContent = nullptr;
    eng::Label* mLabMoney[4] = {};  // "mLabMoney1" to "mLabMoney4": price types 0 to 3

protected:
    cvMysteriousBuyLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    // The balance the kind and price type pay with; false when the dialog has
    // no such currency (nothing is bought then).
    bool Balance(long long& balance) const;
    void SendBuy();

    CUR_TYPE mKind = CUR_TYPE(0);
    int mEntryId = 0;
    int mPrice = 0;
    int mCount = 1;
    int mBought = 0;
    int mPriceType = 0;
};

class cvMysteriousBuyLayerLoader : public kxScreenLoader<cvMysteriousBuyLayer, cvMysteriousBuyLayerLoader> {};
