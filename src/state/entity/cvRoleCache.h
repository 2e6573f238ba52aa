#pragma once
// The short summary of another player (friend, arena opponent, ranking
// entry, chat partner), from a user-simple reply.
#include <string>

#include "state/entity/kxEntity.h"

namespace cl {
class CltUserSimple;
}

class cvRoleCache : public kxEntity {
public:
    // A new autoreleased record: name "" and every number 0.
    static cvRoleCache* Create();

    virtual int getRoleId() const { return m_roleId; }
    virtual void setRoleId(int id) { m_roleId = id; }
    virtual int getUserId() const { return m_userId; }
    virtual void setUserId(int id) { m_userId = id; }
    virtual std::string getName() const { return m_name; }
    virtual void setName(const std::string& name) { m_name = name; }
    virtual int getPortrait() const { return m_portrait; }
    virtual void setPortrait(int portrait) { m_portrait = portrait; }
    virtual int getLevel() const { return m_level; }
    virtual void setLevel(int level) { m_level = level; }
    // The fighting value.
    virtual int getFight() const { return m_fight; }
    virtual void setFight(int fight) { m_fight = fight; }
    virtual int getHonor() const { return m_honor; }
    virtual void setHonor(int honor) { m_honor = honor; }
    virtual int getLastLoginTime() const { return m_lastLoginTime; }
    virtual void setLastLoginTime(int time) { m_lastLoginTime = time; }
    virtual int getLevelRank() const { return m_levelRank; }
    virtual void setLevelRank(int rank) { m_levelRank = rank; }
    virtual int getFightRank() const { return m_fightRank; }
    virtual void setFightRank(int rank) { m_fightRank = rank; }
    // Non-zero when online.
    virtual int getOnline() const { return m_online; }
    virtual void setOnline(int online) { m_online = online; }

    // The eleven fields of the message. Always true.
    bool ParseCltUserSimple(const cl::CltUserSimple& simple);

protected:
    cvRoleCache() = default;

    int m_roleId = 0;
    int m_userId = 0;
    std::string m_name;
    int m_portrait = 0;
    int m_level = 0;
    int m_fight = 0;
    int m_honor = 0;
    int m_lastLoginTime = 0;
    int m_levelRank = 0;
    int m_fightRank = 0;
    int m_online = 0;
};
