/*
 * Fills one goods cell from two separate calls: showGoodsIndo writes price, name and currency
 * marks from a shop-list entry, while SetDataInfo looks the product up by id and shows either its
 * purchase limit or the time left in its sale window. The time is worked out once per showTime
 * call and nothing here ticks it, so a caller must call again to refresh it. The product id is
 * kept twice, in the buy button's user data for OnBtnBuy and in mProductId for the icon info and
 * the log.
 */
#include "screens/shop/cvStoreDaojuLayer.h"

#include <cstdint>

#include "base/table/GoodsTable_s.h"
#include "base/table/ProductTable_s.h"
#include "core/kxServerClock.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/bag/cvItemInfoPanel.h"
#include "screens/shop/StoreInfo.h"
#include "screens/shop/cvDaojuBuyTipLayer.h"
#include "screens/shop/cvShopScreens.h"
#include "state/entity/cvSaleTime.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvStoreDaojuLayer", cvStoreDaojuLayerLoader)

int cvStoreDaojuLayer::BuygoodsId = 0;

namespace {

using S = cvShopScreens;

// The id is stored in the pointer value itself, so the user data must never be dereferenced. A
// null sender, or one that is not a node, gives 0.
int productIdOf(eng::Ref* sender) {
    const eng::Node* node = dynamic_cast<eng::Node*>(sender);
    return node ? static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData())) : 0;
}

}  // namespace

cvStoreDaojuLayer* cvStoreDaojuLayer::create() { return kxNewScreen<cvStoreDaojuLayer>(); }

cvStoreDaojuLayer::~cvStoreDaojuLayer() {
    // These are the same members that assignLayoutMember binds; one added there belongs in this
    // list too.
    kxReleaseMembers(mGoodIcon, mGoodIconType, mGoodIconType1, mSprSuipian, mLabyuanbao, mLabyuanbao1, mLabGoodName,
                     mLabXiangouName, mLabXiangouNum, mLabPrice, mLabTimesyName, mLabTimesyNum, mBtnBuy, mNowTimesy1,
                     mNowTimesy2, mLabTimesyDayNum, mLabTimesyHourNum, mLabTimesyFenNum, mLabNo);
}

bool cvStoreDaojuLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The chain stops at the first bind that takes the name, and false means that none did.
    return BindRootNode(name, node) || KX_BIND(name, node, mGoodIcon) || KX_BIND(name, node, mGoodIconType) ||
           KX_BIND(name, node, mGoodIconType1) || KX_BIND(name, node, mSprSuipian) ||
           KX_BIND(name, node, mLabyuanbao) || KX_BIND(name, node, mLabyuanbao1) || KX_BIND(name, node, mLabGoodName) ||
           KX_BIND(name, node, mLabXiangouName) || KX_BIND(name, node, mLabXiangouNum) ||
           KX_BIND(name, node, mLabPrice) || KX_BIND(name, node, mLabTimesyName) ||
           KX_BIND(name, node, mLabTimesyNum) || KX_BIND(name, node, mBtnBuy) || KX_BIND(name, node, mNowTimesy1) ||
           KX_BIND(name, node, mNowTimesy2) || KX_BIND(name, node, mLabTimesyDayNum) ||
           KX_BIND(name, node, mLabTimesyHourNum) || KX_BIND(name, node, mLabTimesyFenNum) ||
           KX_BIND(name, node, mLabNo);
}

eng::MenuSelector cvStoreDaojuLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnBuy", &cvStoreDaojuLayer::OnBtnBuy);
    return nullptr;
}

eng::ControlSelector cvStoreDaojuLayer::resolveControlSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_CONTROL_SELECTOR(name, "OnBtnShowIconInfo", &cvStoreDaojuLayer::OnBtnShowIconInfo);
    return nullptr;
}

void cvStoreDaojuLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
}

// A null entry leaves the cell as it was. The number shown comes from S::UnitPrice, but the choice
// between the two price marks depends on whether getStorePropPrice is zero.
void cvStoreDaojuLayer::showGoodsIndo(StoreInfo* entry, int) {
    if (!entry) return;
    S::SetNumber(mLabPrice, S::UnitPrice(*entry));
    S::SetText(mLabGoodName, entry->getStorePropName());
    const bool priced = entry->getStorePropPrice() != 0;
    S::Show(mGoodIconType, priced);
    S::Show(mGoodIconType1, !priced);
    const bool firstCurrency = entry->getStorePriceType() == 0;
    S::Show(mLabyuanbao, firstCurrency);
    S::Show(mLabyuanbao1, !firstCurrency);
}

void cvStoreDaojuLayer::SetDataInfo(int productId) {
    if (mBtnBuy) mBtnBuy->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(productId)));
    // Stored before the lookup, so the id is current even when the product has no record.
    mProductId = productId;
    const ProductTable_s* product = S::Product(productId);
    if (!product) {
        eng::log("[ERROR] shop line: product %d has no record; shown as unavailable", productId);
        // With the limit block hidden here and the countdown hidden by ShowClosed, only mLabNo
        // remains of the three.
        S::Show(mNowTimesy2, false);
        ShowClosed();
        if (mBtnBuy) mBtnBuy->setEnabled(false);
        return;
    }
    // Undoes the disabling above when the same cell is later given a product that has a record.
    if (mBtnBuy) mBtnBuy->setEnabled(true);
    S::ShowGoodsIcon(mGoodIcon, mSprSuipian, S::GoodsOf(product));
    // Types 1 and 3 show a purchase limit and return, so showTime gets only the other types from
    // here.
    if (product->limit_time_type == 1 || product->limit_time_type == 3) {
        S::Show(mNowTimesy2, true);
        S::Show(mNowTimesy1, false);
        S::Show(mLabNo, false);
        // A limit_num of 0 means unlimited and is shown as kNoLimit, 99999.
        S::SetNumber(mLabXiangouNum, product->limit_num != 0 ? product->limit_num : kNoLimit);
        return;
    }
    S::Show(mNowTimesy2, false);
    S::Show(mNowTimesy1, true);
    showTime(product->limit_begin_time, product->limit_end_time, product->limit_time_type);
}

void cvStoreDaojuLayer::showTime(const std::string& begin, const std::string& end, int timeType) {
    // The shop record's own sale-time rule, on the server-corrected clock; a
    // malformed or empty window is logged there and shown closed.
    const cvSaleTime::State window = cvSaleTime::At(begin, end, timeType, kxServerClock::Now());
    if (!window.valid) eng::log("[ERROR] shop line %d: its sale time is refused; shown closed", mProductId);
    // What is shown depends on open alone; valid only decides whether a line is logged.
    if (!window.open) {
        ShowClosed();
        return;
    }
    const long long left = window.secondsLeft;
    // Seconds are dropped, not rounded: 93784 seconds left gives 1 day, 2 hours and 3 minutes,
    // with 4 seconds lost. In the last minute all three numbers are 0 while the window is still
    // open.
    ShowLeft(left / 86400, (left % 86400) / 3600, (left % 3600) / 60);
}

void cvStoreDaojuLayer::ShowClosed() {
    S::Show(mLabNo, true);
    S::Show(mNowTimesy1, false);
}

// Reverses both switches of ShowClosed, so a cell can go from closed to open. Neither method
// touches mNowTimesy2, which SetDataInfo sets.
void cvStoreDaojuLayer::ShowLeft(long long days, long long hours, long long minutes) {
    S::Show(mLabNo, false);
    S::Show(mNowTimesy1, true);
    S::SetNumber(mLabTimesyDayNum, days);
    S::SetNumber(mLabTimesyHourNum, hours);
    S::SetNumber(mLabTimesyFenNum, minutes);
}

void cvStoreDaojuLayer::OnBtnBuy(eng::Ref* sender) {
    const int productId = productIdOf(sender);
    // Static and so shared by all cells. It is set before the dialog opens, so code that runs
    // during the opening already reads the new id, and it stays set if no dialog comes back.
    BuygoodsId = productId;
    auto* dialog = dynamic_cast<cvDaojuBuyTipLayer*>(
        kxUIMgr::OpenByClassName(cvDaojuBuyTipLayer::kClassName));
    if (dialog) dialog->ShowIcon(productId);
}

void cvStoreDaojuLayer::OnBtnShowIconInfo(eng::Ref*, unsigned int) {
    // Uses the id from the last SetDataInfo, not the sender; without a product record the press
    // does nothing.
    const ProductTable_s* product = S::Product(mProductId);
    if (product) cvItemInfoPanel::Open(product->goods_id);
}
