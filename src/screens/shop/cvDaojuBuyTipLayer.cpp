/*
 * The dialog keeps one quantity for the product in cvStoreDaojuLayer::BuygoodsId, and SetBuyNum
 * both stores it and redraws the labels that depend on it. A touch on + or - steps once and
 * restarts the hold clock; the scheduled timer then repeats the step while that button stays
 * highlighted. Buying checks the quantity against the remaining count again before
 * cvStore::BuyGoods is called. ShowCanBuyNum refreshes from the product recorded at the buy press,
 * not from BuygoodsId.
 */
#include "screens/shop/cvDaojuBuyTipLayer.h"

#include <algorithm>

#include "base/table/ProductTable_s.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/shop/cvShopScreens.h"
#include "screens/shop/cvStoreDaojuLayer.h"
#include "state/entity/cvStore.h"
#include "ui/UiText.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvDaojuBuyTipLayer", cvDaojuBuyTipLayerLoader)

namespace {
using S = cvShopScreens;
}

cvDaojuBuyTipLayer* cvDaojuBuyTipLayer::create() { return kxNewScreen<cvDaojuBuyTipLayer>(); }

cvDaojuBuyTipLayer::~cvDaojuBuyTipLayer() {
    // These are the twelve members assignLayoutMember binds; one added there belongs in this list
    // too.
    kxReleaseMembers(mSprDaojuIcon, mSprSuipian, mLabBuyTip, mLabXianGou, mLabDayCanBuyNum, mLabDaojuNum,
                     mLabDaojuPrice, mLabBuyGoodsName, mBtnBuy, mBtnClose, mBtnAdd, mBtnCut);
}

bool cvDaojuBuyTipLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvDaojuBuyTipLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mSprDaojuIcon) || KX_BIND(name, node, mSprSuipian) ||
           KX_BIND(name, node, mLabBuyTip) || KX_BIND(name, node, mLabXianGou) ||
           KX_BIND(name, node, mLabDayCanBuyNum) || KX_BIND(name, node, mLabDaojuNum) ||
           KX_BIND(name, node, mLabDaojuPrice) || KX_BIND(name, node, mLabBuyGoodsName) ||
           KX_BIND(name, node, mBtnBuy) || KX_BIND(name, node, mBtnClose) || KX_BIND(name, node, mBtnAdd) ||
           KX_BIND(name, node, mBtnCut);
}

eng::MenuSelector cvDaojuBuyTipLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnBuy", &cvDaojuBuyTipLayer::OnBtnBuy);
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvDaojuBuyTipLayer::OnBtnClose);
    return nullptr;
}

eng::ControlSelector cvDaojuBuyTipLayer::resolveControlSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_CONTROL_SELECTOR(name, "OnBtnAdd", &cvDaojuBuyTipLayer::OnBtnAdd);
    KX_CONTROL_SELECTOR(name, "OnBtnCut", &cvDaojuBuyTipLayer::OnBtnCut);
    return nullptr;
}

void cvDaojuBuyTipLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    schedule(eng::scheduleSelector(&cvDaojuBuyTipLayer::onScheduleMCall), kTick);
    // Nothing left to buy starts at 0, so the dialog cannot buy one more.
    const int productId = cvStoreDaojuLayer::BuygoodsId;
    // With 7 remaining this gives min(1, 7) = 1; with 0 or a negative count it gives 0, which
    // OnBtnBuy turns away.
    SetBuyNum(std::min(1, std::max(0, S::CanBuyCount(productId))), productId);
}

void cvDaojuBuyTipLayer::ShowIcon(int productId) {
    S::ShowGoodsIcon(mSprDaojuIcon, mSprSuipian, S::GoodsOf(S::Product(productId)));
}

// mQuantity is assigned nowhere else, and the value is taken as given, so callers bound it first.
void cvDaojuBuyTipLayer::SetBuyNum(int quantity, int productId) {
    S::SetNumber(mLabDayCanBuyNum, S::CanBuyCount(productId));
    const ProductTable_s* product = S::Product(productId);
    // A limit_num of 0 hides both limit labels, but AddNum and ClampToRemaining still go by
    // CanBuyCount.
    const bool limited = product && product->limit_num != 0;
    S::Show(mLabDayCanBuyNum, limited);
    S::Show(mLabXianGou, limited);
    if (product) S::SetText(mLabBuyGoodsName, product->name);
    mQuantity = quantity;
    S::SetNumber(mLabDaojuNum, quantity);
    // The cast widens before multiplying: 255 x 10000000 = 2550000000 would not fit an int. An
    // unknown product shows a total of 0.
    S::SetNumber(mLabDaojuPrice, product ? static_cast<long long>(quantity) * S::UnitPrice(*product) : 0);
}

void cvDaojuBuyTipLayer::ShowCanBuyNum() {
    // The label is written here because ClampToRemaining redraws only when the quantity is too
    // high: with 4 chosen and 6 left it changes nothing.
    S::SetNumber(mLabDayCanBuyNum, S::CanBuyCount(mBoughtProduct));
    ClampToRemaining(mBoughtProduct);
}

bool cvDaojuBuyTipLayer::ClampToRemaining(int productId) {
    const int remaining = std::max(0, S::CanBuyCount(productId));
    if (mQuantity <= remaining) return false;
    SetBuyNum(remaining, productId);
    return true;
}

void cvDaojuBuyTipLayer::AddNum() {
    const int productId = cvStoreDaojuLayer::BuygoodsId;
    if (mQuantity < S::CanBuyCount(productId)) {
        // At 255 with 300 remaining the outer test passes and this one fails, so the quantity
        // stays put without a toast.
        if (mQuantity < kMaxQuantity) SetBuyNum(mQuantity + 1, productId);
        return;
    }
    LimitToast("UI_Mall_NumLimit");
}

void cvDaojuBuyTipLayer::CutNum() {
    // The button stops at 1; a quantity of 0 comes only from a remaining count of 0 or less.
    if (mQuantity < 2) {
        LimitToast("UI_Mall_NumIsPositive");
        return;
    }
    SetBuyNum(mQuantity - 1, cvStoreDaojuLayer::BuygoodsId);
}

void cvDaojuBuyTipLayer::LimitToast(const char* key) {
    kxUIMgr::EchoMessage(UiText(key));
    // The pause counts from the current hold time: 0.7 s into a press, a 2 s toast gives 0.7 + 2.4
    // = 3.1.
    mRepeatStart = mSincePress + kxUIMgr::GetInst()->getEchoMessageTime() * kToastPause;
}

void cvDaojuBuyTipLayer::onScheduleMCall(float dt) {
    mSincePress += dt;
    // After a press the threshold is 0.5 + 0.1 = 0.6 s. Past it mRepeatStart stays where it is, so
    // each tick steps once, about ten a second, until a limit toast moves it.
    if (mSincePress < mRepeatStart + kTick) return;
    if (mBtnAdd && mBtnAdd->isHighlighted()) {
        AddNum();
    } else if (mBtnCut && mBtnCut->isHighlighted()) {
        CutNum();
    }
}

void cvDaojuBuyTipLayer::Pressed() {
    mSincePress = 0.0f;
    mRepeatStart = kRepeatStart;
}

void cvDaojuBuyTipLayer::OnBtnAdd(eng::Ref*, unsigned int event) {
    if (event != eng::kControlEventTouchDown) return;
    AddNum();
    // Pressed runs after the step, so its 0.5 s start replaces a pause that a toast in that step
    // has set.
    Pressed();
}

void cvDaojuBuyTipLayer::OnBtnCut(eng::Ref*, unsigned int event) {
    if (event != eng::kControlEventTouchDown) return;
    CutNum();
    Pressed();
}

void cvDaojuBuyTipLayer::OnBtnBuy(eng::Ref*) {
    mBoughtProduct = cvStoreDaojuLayer::BuygoodsId;
    if (mQuantity < 1) {
        // Nothing remains to be bought: no request.
        eng::log("[INFO] shop product %d: nothing left to buy", mBoughtProduct);
        kxUIMgr::EchoMessage(UiText("UI_Mall_NumLimit"));
        return;
    }
    // The bought count may have changed since the quantity was chosen.
    if (ClampToRemaining(mBoughtProduct)) {
        eng::log("[INFO] shop product %d: only %d left; the quantity was lowered", mBoughtProduct, mQuantity);
        kxUIMgr::EchoMessage(UiText("UI_Mall_NumLimit"));
        // The lowered quantity is not sent: with 5 chosen and 3 left the dialog shows 3, and
        // buying them takes another press.
        return;
    }
    if (cvStore* store = S::Store()) store->BuyGoods(mBoughtProduct, mQuantity);
}

void cvDaojuBuyTipLayer::OnBtnClose(eng::Ref*) {
    removeFromParent();
}
