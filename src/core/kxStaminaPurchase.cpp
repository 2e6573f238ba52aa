/*
 * Leads a stamina purchase from the offer to the request. Offer checks the daily limit, ShowOffer
 * asks the player, and a yes brings OnOfferAnswered to Buy, which sends the request or asks about
 * recharging. The purchase count and the money are read from the player at each step and not
 * stored here.
 */
#include "core/kxStaminaPurchase.h"

#include "core/kxMainSys.h"
#include "state/entity/kxPlayer.h"
#include "ui/ConfirmBox.h"
#include "ui/ScreenKit.h"
#include "ui/TextFormat.h"
#include "ui/UiText.h"
#include "ui/kxUIMgr.h"

namespace {

void confirm(const std::string& text, ConfirmBox::ConfirmCallback callback, eng::Ref* target) {
    ConfirmBox::ShowConfirm(text, UiText("UI_Game_ExitYes"), UiText("UI_Game_ExitNo"), target, callback, nullptr);
}

}  // namespace

int kxStaminaPurchase::Price(int purchasesMade) {
    // Keeps the price from falling below the base: -3 would otherwise give 35 x (-1 + 1) = 0.
    if (purchasesMade < 0) purchasesMade = 0;
    return kBasePrice * (purchasesMade / kPurchasesPerStep + 1);
}

bool kxStaminaPurchase::IsLimitReached(int purchasesMade) { return purchasesMade >= kMaxPurchases; }

kxStaminaPurchase* kxStaminaPurchase::Target() {
    static kxStaminaPurchase* target = new kxStaminaPurchase;
    return target;
}

void kxStaminaPurchase::Offer() {
    kxPlayer* p = ScreenKit::Player();
    if (!p) return;
    if (IsLimitReached(p->getTiliBuysNum())) {
        kxUIMgr::EchoMessage(UiText("IS_DADAO_ZUIDA_BUYS"));
        return;
    }
    ShowOffer();
}

void kxStaminaPurchase::ShowOffer() {
    kxPlayer* p = ScreenKit::Player();
    if (!p) return;
    // Read once, so the price and the count in the text agree.
    const int made = p->getTiliBuysNum();
    const std::string text =
        TextFormat::Format(UiText("COST_MONEY_TO_BUY_TILI"), {Price(made), kStaminaPerPurchase, made});
    // The cast hides the callback's class, so it must be paired with a kxStaminaPurchase target.
    confirm(text, static_cast<ConfirmBox::ConfirmCallback>(&kxStaminaPurchase::OnOfferAnswered), Target());
}

void kxStaminaPurchase::Buy() {
    kxPlayer* p = ScreenKit::Player();
    if (!p) return;
    // Compared with the current price, as the player's state may have changed while the box was
    // open. Money equal to the price is enough.
    if (p->getMoney() < Price(p->getTiliBuysNum())) {
        confirm(UiText("NO_MONEY_TOBUY_IS_JIXU"),
                static_cast<ConfirmBox::ConfirmCallback>(&kxStaminaPurchase::OnNoMoneyAnswered), Target());
        return;
    }
    // Money and purchase count are not touched here; they change with the server's answer.
    kxMainSys::OnRequestBuysTili();
}

void kxStaminaPurchase::OnOfferAnswered(bool yes, eng::Ref*) {
    if (yes) Buy();
}

void kxStaminaPurchase::OnNoMoneyAnswered(bool yes, eng::Ref*) {
    if (!yes) return;
    kxUIMgr::OpenByClassName("cvStorePayLayer");
}
