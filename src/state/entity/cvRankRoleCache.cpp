/*
 * Copies one ranking entry out of a server message. The manager calls Create and then
 * ParseCltTopData for each entry, and finds entries later by the role and type stored here.
 */
#include "state/entity/cvRankRoleCache.h"

#include "protos/CltOther.pb.h"

cvRankRoleCache* cvRankRoleCache::Create() {
    cvRankRoleCache* entry = new cvRankRoleCache;
    entry->init();
    entry->autorelease();
    return entry;
}

bool cvRankRoleCache::ParseCltTopData(const cl::CltTopData& data) {
    m_type = static_cast<int>(data.type());
    m_rank = static_cast<int>(data.rank());
    m_value = static_cast<int>(data.value());
    m_roleId = static_cast<int>(data.roleid());
    return true;
}
