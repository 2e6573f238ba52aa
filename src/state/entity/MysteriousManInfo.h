#pragma once
// One of the travelling merchant's goods: its offer, how often it was bought
// and its merchant product record.
#include "engine/Ref.h"

struct MysteriousProductTable_s;

class MysteriousManInfo : public eng::Ref {
public:
    // A new autoreleased record with every number 0.
    static MysteriousManInfo* create();

    // The merchant product table id.
    virtual int getMysteryGoodsSysId() const { return m_sysId; }
    virtual void setMysteryGoodsSysId(int id) { m_sysId = id; }
    // The offer's id.
    virtual int getMysteryGoodsId() const { return m_goodsId; }
    virtual void setMysteryGoodsId(int id) { m_goodsId = id; }
    virtual int getMysteryGoodsBuys() const { return m_buys; }
    virtual void setMysteryGoodsBuys(int buys) { m_buys = buys; }

    // Looks the merchant product record of the table id up; whether it was found.
    bool LoadMysteriousProductData();
    const MysteriousProductTable_s* GetMysteriousProductData() const { return m_record; }
    // Takes the other's three numbers and looks the record up again.
    void UpdateData(const MysteriousManInfo* other);

protected:
    MysteriousManInfo() = default;

    int m_sysId = 0;
    int m_goodsId = 0;
    int m_buys = 0;
    const MysteriousProductTable_s* m_record = nullptr;
};
