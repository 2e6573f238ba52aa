#pragma once
// One entry of a ranking: its type (level, honour, wealth, fighting), rank,
// value and role.
#include "state/entity/kxEntity.h"

namespace cl {
class CltTopData;
}

class cvRankRoleCache : public kxEntity {
public:
    // A new autoreleased empty entry.
    static cvRankRoleCache* Create();

    // The protocol's TOP_TYPE: 0 level, 1 honour, 2 wealth, 3 fighting.
    virtual int gettype() const { return m_type; }
    virtual void settype(int type) { m_type = type; }
    virtual int getrank() const { return m_rank; }
    virtual void setrank(int rank) { m_rank = rank; }
    virtual int getvalue() const { return m_value; }
    virtual void setvalue(int value) { m_value = value; }
    virtual int getroleid() const { return m_roleId; }
    virtual void setroleid(int id) { m_roleId = id; }

    // The four fields of the message. Always true.
    bool ParseCltTopData(const cl::CltTopData& data);

protected:
    cvRankRoleCache() = default;

    int m_type = 0;
    int m_rank = 0;
    int m_value = 0;
    int m_roleId = 0;
};
