/*
 * Copies the short summary of a player from a server message into a plain record. Create gives an
 * empty record and ParseCltUserSimple overwrites all its fields, so one record can be parsed
 * again.
 */
#include "state/entity/cvRoleCache.h"

#include "protos/CltRoleAttr.pb.h"

cvRoleCache* cvRoleCache::Create() {
    cvRoleCache* cache = new cvRoleCache;
    cache->init();
    cache->autorelease();
    return cache;
}

bool cvRoleCache::ParseCltUserSimple(const cl::CltUserSimple& simple) {
    m_roleId = static_cast<int>(simple.role_id());
    m_userId = static_cast<int>(simple.user_id());
    m_name = simple.name();
    m_portrait = static_cast<int>(simple.figure());
    // The message spells some fields its own way: levle fills the level, fighe the fight value and
    // medal the honour.
    m_level = static_cast<int>(simple.levle());
    m_fight = static_cast<int>(simple.fighe());
    m_honor = static_cast<int>(simple.medal());
    m_lastLoginTime = static_cast<int>(simple.last_login_time());
    m_levelRank = static_cast<int>(simple.level_rank());
    m_fightRank = static_cast<int>(simple.fight_rank());
    m_online = static_cast<int>(simple.online());
    return true;
}
