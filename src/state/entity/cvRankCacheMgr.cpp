/*
 * Keeps the entries of the latest top-list update in one array, with all ranking types mixed.
 * Lookups walk that array from the front, by role or by type, so message order decides which entry
 * is found first and how a filtered list is ordered.
 */
#include "state/entity/cvRankCacheMgr.h"

#include "engine/Array.h"
#include "protos/CltOther.pb.h"
#include "state/entity/cvRankRoleCache.h"

cvRankCacheMgr* cvRankCacheMgr::Create() {
    cvRankCacheMgr* mgr = new cvRankCacheMgr;
    mgr->init();
    mgr->autorelease();
    return mgr;
}

cvRankCacheMgr::cvRankCacheMgr() : m_entries(eng::Array::create()) { m_entries->retain(); }

cvRankCacheMgr::~cvRankCacheMgr() { eng::releaseAndClear(m_entries); }

bool cvRankCacheMgr::parse_Top_List(const cl::CltTopUpdate& update) {
    // The update is a full replacement: an empty one leaves no entries.
    m_entries->removeAllObjects();
    for (const cl::CltTopData& data : update.top_list()) {
        cvRankRoleCache* entry = cvRankRoleCache::Create();
        entry->ParseCltTopData(data);
        m_entries->addObject(entry);
    }
    return true;
}

cvRankRoleCache* cvRankCacheMgr::GetRoleRankDataById(int roleId) const {
    for (eng::Ref* r : *m_entries) {
        cvRankRoleCache* entry = static_cast<cvRankRoleCache*>(r);
        // A role listed under several types yields just its first entry; use GetRankListByType
        // when the type matters.
        if (entry->getroleid() == roleId) return entry;
    }
    return nullptr;
}

eng::Array* cvRankCacheMgr::GetRankListByType(int type) const {
    eng::Array* list = eng::Array::create();
    for (eng::Ref* r : *m_entries) {
        cvRankRoleCache* entry = static_cast<cvRankRoleCache*>(r);
        // The new list holds the same entry objects, not copies, so a change made through it shows
        // in the manager too.
        if (entry->gettype() == type) list->addObject(entry);
    }
    return list;
}
