#pragma once
// One stack of goods in the bag (consumables, fragments, soul jades,
// materials): its count, wearer and lock, and its goods-table record, whose
// type is the bag category.
#include <string>

#include "state/entity/kxEntity.h"

namespace cl {
class GoodsData;
}
struct GoodsTable_s;

class cvGoodsItem : public kxEntity {
public:
    // A new autoreleased empty stack.
    static cvGoodsItem* Create();

    // The count when the stack was first parsed.
    virtual int getNowCount() const { return m_nowCount; }
    virtual void setNowCount(int count) { m_nowCount = count; }
    // The count of the latest message.
    virtual int getNewCount() const { return m_newCount; }
    virtual void setNewCount(int count) { m_newCount = count; }

    // Every field of the message, the three counts from repeat_num, then the
    // table record. Always true.
    bool ParseCltGoods(const cl::GoodsData& data);
    // Takes the other stack's id, count, lock, table id and wearer (its count
    // also as the new count), keeping level, now count and selection; then
    // the table record. Whether the record was found.
    bool ChangeData(const cvGoodsItem* other);
    // Looks the goods-table record of the table id up; whether it was found.
    bool LoadGoodsLocalData();
    // The goods-table record, or null.
    const GoodsTable_s* GetGoodsLocalData() const { return m_record; }
    // The bag category: the record's type, 0 without a record.
    int GetGoodsType() const;

    void UseGoods(int n) { m_count -= n; }
    void SetCount(int count) { m_count = count; }
    int GetCount() const { return m_count; }
    int GetUniqueId() const { return m_uniqueId; }
    int GetSysytemId() const { return m_sysId; }
    bool GetIsLock() const { return m_locked; }
    int GetLevel() const { return m_level; }
    int GetHostId() const { return m_hostId; }
    int GetHostPos() const { return m_hostPos; }

    void Selected() { m_selected = true; }
    void UnSelected() { m_selected = false; }
    bool IsSelected() const { return m_selected; }
    // The record's picture + ".png"; empty without a record.
    std::string GetItemIconStr() const;
    // Neither text exists for goods: null.
    const char* GetDescription() const { return nullptr; }
    const char* ToString() const { return nullptr; }

protected:
    cvGoodsItem() = default;

    int m_uniqueId = 0;
    int m_sysId = 0;
    int m_count = 0;
    int m_level = 0;
    int m_hostId = 0;
    int m_hostPos = 0;
    bool m_locked = false;
    const GoodsTable_s* m_record = nullptr;
    bool m_selected = false;
    int m_nowCount = 0;
    int m_newCount = 0;
};
