/*
 * Creates autoreleased stocks and copies market figures between them, so an update can change a
 * stock without replacing the object.
 */
#include "state/entity/StockInfo.h"

StockInfo* StockInfo::create() {
    StockInfo* stock = new StockInfo;
    stock->autorelease();
    return stock;
}

void StockInfo::UpdateStockInfo(const StockInfo* other) {
    if (!other) return;
    m_itemId = other->m_itemId;
    m_tradeBuy = other->m_tradeBuy;
    m_tradeSell = other->m_tradeSell;
    m_tradeStop = other->m_tradeStop;
}
