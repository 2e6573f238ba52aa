#pragma once
// Buying stamina with the premium currency: the one price rule, the daily
// limit and the two confirm steps, shared by the home screen's stamina
// button and the zone map's fight and "+" buttons. One purchase gives
// kStaminaPerPurchase stamina; the server answers with the attribute updates
// and the stamina purchase reply. Main thread only.
#include "engine/Ref.h"

class kxStaminaPurchase : public eng::Ref {
public:
    static constexpr int kBasePrice = 35;
    static constexpr int kPurchasesPerStep = 3;  // the price rises every three purchases
    static constexpr int kMaxPurchases = 18;     // purchases a day
    static constexpr int kStaminaPerPurchase = 120;

    // The price of the next purchase after `purchasesMade` today:
    // 35 x (purchasesMade / 3 + 1): 35, 35, 35, 70, 70, 70, ... 210 for the 18th.
    static int Price(int purchasesMade);
    // Whether the day's purchases are used up (18 made).
    static bool IsLimitReached(int purchasesMade);

    // The stamina button: with the day's purchases used up the toast
    // "IS_DADAO_ZUIDA_BUYS"; otherwise ShowOffer. Nothing without a player.
    static void Offer();
    // The confirm box "COST_MONEY_TO_BUY_TILI" (price, stamina, purchases made)
    // whose yes runs Buy.
    static void ShowOffer();
    // The purchase itself: the price again from the purchases made now; with
    // less money than that, the confirm box "NO_MONEY_TOBUY_IS_JIXU", whose yes
    // opens the recharge screen; otherwise the request (no loading mask).
    static void Buy();

    // The confirm boxes' answers.
    void OnOfferAnswered(bool yes, eng::Ref* param);
    void OnNoMoneyAnswered(bool yes, eng::Ref* param);

private:
    kxStaminaPurchase() = default;
    // The target of the confirm boxes; lives as long as the process.
    static kxStaminaPurchase* Target();
};
