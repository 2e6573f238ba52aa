/*
 * The popup sells one product, handed over by ShowBuyGoods, which fixes the unit price, the limit
 * and whether the buy button works. That call has to follow onLayoutLoaded, which saves the text
 * format the limit label is built from. The add and decrease buttons then change mBuyCount, and
 * ShowCount redraws the count and the total. Buying passes the product and count to cvStore and
 * refreshes the row the popup was opened from.
 */
#include "screens/shop/cvGoodsBuyLayer.h"

#include "base/table/CXmlReader.h"
#include "base/table/ProductTable_s.h"
#include "base/utils/MiscUtil.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/bag/cvItemScreens.h"
#include "screens/shop/cvShopScreens.h"
#include "screens/shop/cvStoreLayer.h"
#include "state/entity/cvStore.h"
#include "state/entity/kxPlayer.h"
#include "ui/UiText.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvGoodsBuyLayer", cvGoodsBuyLayerLoader)

cvGoodsBuyLayer* cvGoodsBuyLayer::create() { return kxNewScreen<cvGoodsBuyLayer>(); }

cvGoodsBuyLayer::~cvGoodsBuyLayer() { kxReleaseMembers(mGoodsIcon, mPrice, mCountLabel, mCanBuyCount, mBuyItemImage); }

bool cvGoodsBuyLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvGoodsBuyLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mGoodsIcon) || KX_BIND(name, node, mPrice) ||
           KX_BIND(name, node, mCountLabel) || KX_BIND(name, node, mCanBuyCount) || KX_BIND(name, node, mBuyItemImage);
}

eng::MenuSelector cvGoodsBuyLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnCloskClick", &cvGoodsBuyLayer::OnCloskClick);
    KX_MENU_SELECTOR(name, "OnAddClick", &cvGoodsBuyLayer::OnAddClick);
    KX_MENU_SELECTOR(name, "OnDecClick", &cvGoodsBuyLayer::OnDecClick);
    KX_MENU_SELECTOR(name, "OnBuyClick", &cvGoodsBuyLayer::OnBuyClick);
    return nullptr;
}

eng::ControlSelector cvGoodsBuyLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvGoodsBuyLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mCanBuyCount) {
        // The format has to be saved before setString overwrites it, since ShowBuyGoods fills it
        // in again with the real limit.
        mCanBuyFormat = mCanBuyCount->getString();
        mCanBuyCount->setString(UiFormatInt(mCanBuyFormat, 1));
        mCanBuyCount->setVisible(false);
    }
    if (mCountLabel) mCountLabel->setString(std::to_string(mBuyCount));
    SetToVisiblePos(this);
}

void cvGoodsBuyLayer::ShowBuyGoods(int productId, int storeRow) {
    mProductId = productId;
    mStoreRow = storeRow;
    kxPlayer* player = cvItemScreens::Player();
    cvStore* store = cvItemScreens::PlayerStore();
    const ProductTable_s* product = store ? store->GetProductTable(productId) : nullptr;
    // A product without a goods record is handled like a missing one: blank price, hidden icon,
    // and the limit and button left as they were.
    if (!product || !CXmlReader::GetInstance()->GetGoodsTable(product->goods_id)) {
        if (mPrice) mPrice->setString("");
        if (mGoodsIcon) mGoodsIcon->setVisible(false);
        return;
    }
    mUnitPrice = cvShopScreens::UnitPrice(*product);
    // The label starts with the price of one although the count is 0; from the first tap on,
    // ShowCount puts the total there.
    if (mPrice) mPrice->setString(std::to_string(mUnitPrice));
    // Without a limit mMaxCount keeps kNoLimit, and the limit label stays hidden from
    // onLayoutLoaded.
    if (product->limit_num > 0) {
        mMaxCount = store->GetCanBuyCount(productId);
        if (mCanBuyCount) {
            mCanBuyCount->setVisible(true);
            mCanBuyCount->setString(UiFormatInt(mCanBuyFormat, mMaxCount));
        }
        if (mMaxCount == 0 && mBuyItemImage) mBuyItemImage->setEnabled(false);
    }
    // Level and VIP level can bar the purchase even when some of the limit is left, so this check
    // is separate from the one above.
    if (!store->IsProductCanBuy(productId, player->getLevel(), player->getVipLevel()) && mBuyItemImage) {
        mBuyItemImage->setEnabled(false);
    }
}

void cvGoodsBuyLayer::ShowCount() {
    if (mPrice) {
        // Multiplying as double avoids int overflow: 100000 x 30000 = 3000000000 is beyond an int.
        const double total = static_cast<double>(mBuyCount) * static_cast<double>(mUnitPrice);
        mPrice->setString(std::to_string(MiscUtil::TruncateToInt(total)));
    }
    if (mCountLabel) mCountLabel->setString(std::to_string(mBuyCount));
}

void cvGoodsBuyLayer::OnCloskClick(eng::Ref*) {
    removeFromParent();
}

void cvGoodsBuyLayer::OnAddClick(eng::Ref*) {
    if (mBuyCount < 2147483647) ++mBuyCount;
    // With a limit of 3, a tap at 3 goes to 4 and is cut back to 3. kNoLimit must be excluded, or
    // its -1 would become the count.
    if (mMaxCount != kNoLimit && mBuyCount > mMaxCount) mBuyCount = mMaxCount;
    ShowCount();
}

void cvGoodsBuyLayer::OnDecClick(eng::Ref*) {
    --mBuyCount;
    if (mBuyCount <= 0) mBuyCount = 0;
    ShowCount();
}

void cvGoodsBuyLayer::OnBuyClick(eng::Ref*) {
    if (mBuyCount == 0) return;
    if (cvStore* store = cvItemScreens::PlayerStore()) store->BuyGoods(mProductId, mBuyCount);
    // The row is redrawn only if the store screen is found open.
    if (cvStoreLayer* shop = kxUIMgr::FindUI<cvStoreLayer>()) shop->updateCellAtIndex(mStoreRow);
}
