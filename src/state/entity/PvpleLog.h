/*
 * Carries seven plain numbers of an arena log entry behind virtual getters and setters. Nothing is
 * checked or derived, so whoever fills an entry must set each number that should not stay 0.
 */
#pragma once
// One entry of the player's arena log.
#include "engine/Ref.h"

class PvpleLog : public eng::Ref {
public:
    // A new autoreleased entry with every number 0.
    static PvpleLog* create();

    virtual int getPvpleLogRoleId() const { return m_roleId; }
    virtual void setPvpleLogRoleId(int id) { m_roleId = id; }
    virtual int getPvpleLogAttackRoleId() const { return m_attackRoleId; }
    virtual void setPvpleLogAttackRoleId(int id) { m_attackRoleId = id; }
    virtual int getPvpleLogDefRoleId() const { return m_defRoleId; }
    virtual void setPvpleLogDefRoleId(int id) { m_defRoleId = id; }
    virtual int getPvpleLogResult() const { return m_result; }
    virtual void setPvpleLogResult(int result) { m_result = result; }
    virtual int getPvpleLogMedal() const { return m_medal; }
    virtual void setPvpleLogMedal(int medal) { m_medal = medal; }
    virtual int getPvpleLogPoint() const { return m_point; }
    virtual void setPvpleLogPoint(int point) { m_point = point; }
    virtual int getPvpleLogCreateTime() const { return m_createTime; }
    virtual void setPvpleLogCreateTime(int time) { m_createTime = time; }

protected:
    // Protected, so outside code has to go through create and cannot put a reference-counted entry
    // on the stack.
    PvpleLog() = default;

    // These initialisers give a new entry its zeros; the defaulted constructor would otherwise
    // leave the ints undefined.
    int m_roleId = 0;
    int m_attackRoleId = 0;
    int m_defRoleId = 0;
    int m_result = 0;
    int m_medal = 0;
    int m_point = 0;
    int m_createTime = 0;
};
