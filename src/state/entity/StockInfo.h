#pragma once
// One stock of the trade market: its prices and the item it trades.
#include <string>

#include "engine/Ref.h"

class StockInfo : public eng::Ref {
public:
    // A new autoreleased stock with an empty name.
    static StockInfo* create();

    // The trade-market table id.
    virtual int getItemId() const { return m_itemId; }
    virtual void setItemId(int id) { m_itemId = id; }
    virtual int getTradeBuy() const { return m_tradeBuy; }
    virtual void setTradeBuy(int price) { m_tradeBuy = price; }
    virtual int getTradeSell() const { return m_tradeSell; }
    virtual void setTradeSell(int price) { m_tradeSell = price; }
    virtual int getTradeStop() const { return m_tradeStop; }
    virtual void setTradeStop(int stop) { m_tradeStop = stop; }
    // The traded equipment's or goods' table id.
    virtual int getSysId() const { return m_sysId; }
    virtual void setSysId(int id) { m_sysId = id; }
    virtual const std::string& getEquipName() const { return m_equipName; }
    virtual void setEquipName(const std::string& name) { m_equipName = name; }

    // Takes the other's trade id, prices and stop flag; table id and name stay.
    void UpdateStockInfo(const StockInfo* other);

protected:
    StockInfo() = default;

    int m_itemId = 0;
    int m_tradeBuy = 0;
    int m_tradeSell = 0;
    int m_tradeStop = 0;
    int m_sysId = 0;
    std::string m_equipName;
};
