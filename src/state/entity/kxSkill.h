#pragma once
// One role skill of the cultivation system (the role's own skills, not the
// pets'): its slots, levels, open flags and its table records.
#include <string>

#include "state/entity/kxEntity.h"

namespace cl {
class CltRoleSkillData;
}
namespace eng {
class String;
}
namespace solvane {
class CSkill;
}
struct RoleSkillTable_s;
struct csvSkill_s;

class kxSkill : public kxEntity {
public:
    // A new autoreleased skill: slots -1, everything else 0 or false.
    static kxSkill* Create();

    // Skill id of the framework's skill model.
    virtual int getSkillId() const { return m_skillId; }
    virtual void setSkillId(int id) { m_skillId = id; }
    virtual int getTreeSlot() const { return m_treeSlot; }
    virtual void setTreeSlot(int slot) { m_treeSlot = slot; }
    virtual int getPanelSlot() const { return m_panelSlot; }
    virtual void setPanelSlot(int slot) { m_panelSlot = slot; }
    virtual bool getLearnNext() const { return m_learnNext; }
    virtual void setLearnNext(bool learn) { m_learnNext = learn; }
    virtual bool getOpened() const { return m_opened; }
    virtual void setOpened(bool opened) { m_opened = opened; }
    virtual bool getUsing() const { return m_using; }
    virtual void setUsing(bool inUse) { m_using = inUse; }
    // The role-skill table id.
    virtual int getSkillSysId() const { return m_skillSysId; }
    virtual void setSkillSysId(int id) { m_skillSysId = id; }
    virtual int getSkillType() const { return m_skillType; }
    virtual void setSkillType(int type) { m_skillType = type; }
    virtual int getSkillCurLV() const { return m_skillCurLV; }
    virtual void setSkillCurLV(int level) { m_skillCurLV = level; }
    virtual int getSkillNewCurLV() const { return m_skillNewCurLV; }
    virtual void setSkillNewCurLV(int level) { m_skillNewCurLV = level; }
    virtual int getSkillEffect() const { return m_skillEffect; }
    virtual void setSkillEffect(int effect) { m_skillEffect = effect; }
    // Cultivation points needed.
    virtual int getSkillNeedPoint() const { return m_skillNeedPoint; }
    virtual void setSkillNeedPoint(int points) { m_skillNeedPoint = points; }
    virtual int getSkillOpenType() const { return m_skillOpenType; }
    virtual void setSkillOpenType(int type) { m_skillOpenType = type; }
    virtual int getSkillSetOpenType() const { return m_skillSetOpenType; }
    virtual void setSkillSetOpenType(int type) { m_skillSetOpenType = type; }
    // The row of the skill CSV table; the game core never sets it.
    virtual const csvSkill_s* getCsvSkill() const { return m_csvSkill; }
    virtual void setCsvSkill(const csvSkill_s* record) { m_csvSkill = record; }

    // System id, type, both levels, effect and both open types from the
    // message, then the table record. Always true.
    bool ParseCltRoleSkillData(const cl::CltRoleSkillData& data);
    // Skill id, slots and flags of the framework's skill message. Always true.
    bool FromBasicMessage(const solvane::CSkill& skill);
    // Looks the role-skill record of the system id up; whether it was found.
    bool LoadSkillLocalData();
    const RoleSkillTable_s* GetSkillLocalData() const { return m_roleSkillRecord; }
    // The new current level, whatever the argument.
    int GetLvByID(int id) const;
    // The CSV row exists and is marked active.
    bool IsActive() const;
    // The CSV row's level; 0 without a row.
    int GetLevel() const;
    // The level of the last row reached through the next-level ids; 0 without a row.
    int GetMaxLevel() const;
    // The description of the CSV row without its title; "(null)" without a row.
    eng::String* GetDescription() const;
    // Four lines: the rich-text title (or "" without it), the description,
    // the mana cost and the cooling time in seconds. Autoreleased.
    static eng::String* GetCsvDescription(const csvSkill_s* record, bool withTitle);
    // There is no next-level description: null.
    eng::String* GetNextDescription() const { return nullptr; }
    // A debug text. Autoreleased.
    eng::String* ToString() const;

protected:
    kxSkill() = default;

    int m_skillId = 0;
    int m_treeSlot = -1;
    int m_panelSlot = -1;
    bool m_learnNext = false;
    bool m_opened = false;
    bool m_using = false;
    int m_skillSysId = 0;
    int m_skillType = 0;
    int m_skillCurLV = 0;
    int m_skillNewCurLV = 0;
    int m_skillEffect = 0;
    int m_skillNeedPoint = 0;
    int m_skillOpenType = 0;
    int m_skillSetOpenType = 0;
    const csvSkill_s* m_csvSkill = nullptr;
    const RoleSkillTable_s* m_roleSkillRecord = nullptr;
};
