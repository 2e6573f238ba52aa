#pragma once
// The player's rankings: every entry of the last top-list update.
#include "engine/Ref.h"

namespace cl {
class CltTopUpdate;
}
namespace eng {
class Array;
}
class cvRankRoleCache;

class cvRankCacheMgr : public eng::Ref {
public:
    // A new autoreleased manager with no entries.
    static cvRankCacheMgr* Create();
    ~cvRankCacheMgr() override;

    virtual bool init() { return true; }

    // Message 1340: the entries of the update replace every ranking at once.
    // Always true.
    bool parse_Top_List(const cl::CltTopUpdate& update);
    // The first entry, of any type, of that role; null when none.
    cvRankRoleCache* GetRoleRankDataById(int roleId) const;
    // A new autoreleased array of the entries of one type, in message order.
    eng::Array* GetRankListByType(int type) const;
    // Every entry (cvRankRoleCache), in message order.
    eng::Array* GetRankList() const { return m_entries; }

protected:
    cvRankCacheMgr();

    eng::Array* m_entries;
};
