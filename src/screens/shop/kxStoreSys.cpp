/*
 * Copies the type 0 products of the product table into StoreInfo entries and publishes them as one
 * shared static list.
 */
#include "screens/shop/kxStoreSys.h"

#include "base/table/CXmlReader.h"
#include "base/table/ProductTable_s.h"
#include "engine/Array.h"
#include "screens/shop/StoreInfo.h"

eng::Array* kxStoreSys::mStoreList = nullptr;

void kxStoreSys::initStoreList() {
    eng::Array* list = eng::Array::create();
    // The table is kept by id, so this walks the records in ascending id.
    for (const auto& record : CXmlReader::GetInstance()->GetProductTableMap()) {
        const ProductTable_s& product = record.second;
        if (product.type != 0) continue;
        StoreInfo* entry = StoreInfo::create();
        entry->setStorePropId(product.id);
        entry->setStorePropName(product.name);
        // The icon name is taken from the goods id, not from the product id.
        entry->setStorePropIconName(product.goods_id);
        entry->setStorePropDescription(product.description);
        entry->setStorePropPrice(product.price);
        entry->setStorePropSpecialPrice(product.discount_price);
        entry->setStorePriceType(product.price_type);
        list->addObject(entry);
    }
    // The new list replaces the old one only when complete. The old one is released here, so a
    // pointer taken from mStoreList earlier must be fetched again.
    eng::assignRetained(mStoreList, list);
}

void kxStoreSys::Clear() { eng::releaseAndClear(mStoreList); }
