/*
 * Lookups the shop screens share, going from a product id to its product row, then to its goods
 * row and icon. Missing players, products and goods come through as null or 0, so the lookups can
 * be chained without checks in between.
 */
#include "screens/shop/cvShopScreens.h"

#include "base/table/CXmlReader.h"
#include "base/table/GoodsTable_s.h"
#include "base/table/ProductTable_s.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "screens/shop/StoreInfo.h"
#include "state/entity/cvStore.h"
#include "state/entity/kxPlayer.h"

namespace {
constexpr int kFragmentType = 2;

// A discount of 0 means there is none: price 100 with discount 80 costs 80, with discount 0 it
// costs 100.
int unitPrice(int price, int discountPrice) { return discountPrice != 0 ? discountPrice : price; }
}

cvStore* cvShopScreens::Store() {
    kxPlayer* player = Player();
    return player ? player->GetStore() : nullptr;
}

const ProductTable_s* cvShopScreens::Product(int productId) {
    return CXmlReader::GetInstance()->GetProductTable(productId);
}

const GoodsTable_s* cvShopScreens::GoodsOf(const ProductTable_s* product) {
    return product ? CXmlReader::GetInstance()->GetGoodsTable(product->goods_id) : nullptr;
}

int cvShopScreens::CanBuyCount(int productId) {
    cvStore* store = Store();
    return store ? store->GetCanBuyCount(productId) : 0;
}

int cvShopScreens::UnitPrice(const ProductTable_s& product) {
    return unitPrice(product.price, product.discount_price);
}

int cvShopScreens::UnitPrice(const StoreInfo& entry) {
    return unitPrice(entry.getStorePropPrice(), entry.getStorePropSpecialPrice());
}

void cvShopScreens::ShowGoodsIcon(eng::Sprite* icon, eng::Node* fragmentMark, const GoodsTable_s* goods) {
    if (!goods) return;
    // If the frame is not in the cache the sprite keeps its old picture, but the fragment mark is
    // still updated.
    eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->spriteFrameByName(goods->resource + ".png");
    if (icon && frame) icon->setDisplayFrame(frame);
    Show(fragmentMark, goods->type == kFragmentType);
}
