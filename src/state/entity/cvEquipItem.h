#pragma once
// One piece of equipment in the bag: unique, with its grade, class, lock,
// wearer, base attributes and inlaid soul jades.
#include <map>
#include <vector>

#include "state/entity/kxEntity.h"

namespace cl {
class EquipmentData;
}
struct EquipmentTable_s;

class cvEquipItem : public kxEntity {
public:
    // A new autoreleased empty item.
    static cvEquipItem* Create();

    virtual int getId() const { return m_id; }
    virtual void setId(int id) { m_id = id; }
    // The equipment-table id.
    virtual int getSys_id() const { return m_sysId; }
    virtual void setSys_id(int id) { m_sysId = id; }
    // Enhancement level.
    virtual int getGrade() const { return m_grade; }
    virtual void setGrade(int grade) { m_grade = grade; }
    virtual int getClass() const { return m_class; }
    virtual void setClass(int value) { m_class = value; }
    // Non-zero when locked.
    virtual int getLock() const { return m_lock; }
    virtual void setLock(int lock) { m_lock = lock; }
    // The instance id of the pet wearing it; 0 when unworn.
    virtual int getHost_id() const { return m_hostId; }
    virtual void setHost_id(int id) { m_hostId = id; }
    virtual bool getIsSelect() const { return m_isSelect; }
    virtual void setIsSelect(bool select) { m_isSelect = select; }

    // The numbers of the message; every base attribute pair (a label listed
    // twice keeps its first value); the soul jades in order. Always true.
    bool ParseCltEquips(const cl::EquipmentData& data);
    // The equipment-table record of the table id, or null.
    const EquipmentTable_s* GetLocalInfo() const;
    // Base attribute label to value.
    const std::map<int, int>& GetBaseAttrs() const { return m_baseAttrs; }
    // Table ids of the inlaid soul jades.
    const std::vector<int>& GetSoulJades() const { return m_soulJades; }

protected:
    cvEquipItem() = default;

    int m_id = 0;
    int m_sysId = 0;
    int m_grade = 0;
    int m_class = 0;
    int m_lock = 0;
    int m_hostId = 0;
    bool m_isSelect = false;
    std::map<int, int> m_baseAttrs;
    std::vector<int> m_soulJades;
};
