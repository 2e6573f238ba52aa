/*
 * Creates entries already handed to the autorelease pool, so a holder must retain them.
 */
#include "screens/shop/StoreInfo.h"

StoreInfo* StoreInfo::create() {
    StoreInfo* entry = new StoreInfo;
    entry->autorelease();
    return entry;
}
