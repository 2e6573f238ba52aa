#pragma once
// A pet (card, spirit) of the player or of an opponent: the ids the server
// gives it, its skills, its 22 attributes, the marks screens and battles keep
// on it, and its pet-table record.
#include "state/entity/kxEntity.h"

namespace cl {
class CltPet;
}
namespace eng {
class Array;
}
struct PetTable_s;

// The ids of GetPetProperty, in the order of the protocol's PET_ATTR.
enum PET_ATTR_PROPERTY {
    PET_ATTR_PROPERTY_HP = 1,
    PET_ATTR_PROPERTY_BLCZ = 2,  // strength growth, x 1000
    PET_ATTR_PROPERTY_LQCZ = 3,  // agility growth, x 1000
    PET_ATTR_PROPERTY_NXCZ = 4,  // endurance growth, x 1000
    PET_ATTR_PROPERTY_XS = 5,
    PET_ATTR_PROPERTY_BL = 6,
    PET_ATTR_PROPERTY_LQ = 7,
    PET_ATTR_PROPERTY_NX = 8,
    PET_ATTR_PROPERTY_WGQD = 9,
    PET_ATTR_PROPERTY_WGBJ = 10,
    PET_ATTR_PROPERTY_WFHJ = 11,
    PET_ATTR_PROPERTY_NGQD = 12,
    PET_ATTR_PROPERTY_NFKX = 13,
    PET_ATTR_PROPERTY_LV = 14,  // level
    PET_ATTR_PROPERTY_NBZ = 15,
    PET_ATTR_PROPERTY_GD = 16,
    PET_ATTR_PROPERTY_MZ = 17,
    PET_ATTR_PROPERTY_SB = 18,
    PET_ATTR_PROPERTY_WZ = 19,  // formation position 1 to 9, 0 when not placed
    PET_ATTR_PROPERTY_POWER = 20,
    PET_ATTR_PROPERTY_ANIMA = 21,
    PET_ATTR_PROPERTY_XXLV = 22,
};

class cvPet : public kxEntity {
public:
    // The 22 attributes; word i holds attribute id i + 1.
    struct cvPetProperty_s {
        static constexpr int kCount = 22;
        int values[kCount] = {};

        // The attribute of an id 1 to 22; 0 for any other id.
        int Get(int id) const { return id >= 1 && id <= kCount ? values[id - 1] : 0; }
        // Stores the attribute of an id 1 to 22; other ids change nothing.
        void Set(int id, int value) {
            if (id >= 1 && id <= kCount) values[id - 1] = value;
        }
    };

    // A new autoreleased pet with every number 0 and empty skill lists.
    static cvPet* Create();
    ~cvPet() override;

    virtual int getRoleId() const { return m_roleId; }
    virtual void setRoleId(int id) { m_roleId = id; }
    // The pet's own id: the key of every pet lookup.
    virtual int getPetThisId() const { return m_petThisId; }
    virtual void setPetThisId(int id) { m_petThisId = id; }
    // The pet-table id.
    virtual int getPetBaseId() const { return m_petBaseId; }
    virtual void setPetBaseId(int id) { m_petBaseId = id; }
    // Skill ids (engine integers) that the skill table has, in message order.
    virtual eng::Array* getPetSkills() const { return m_petSkills; }
    virtual void setPetSkills(eng::Array* skills);
    // Inborn skill ids (engine integers), the same way.
    virtual eng::Array* getPetUltimateSkills() const { return m_petUltimateSkills; }
    virtual void setPetUltimateSkills(eng::Array* skills);
    virtual const cvPetProperty_s& getPetProperty() const { return m_petProperty; }
    virtual void setPetProperty(const cvPetProperty_s& property) { m_petProperty = property; }
    virtual int getIsUsing() const { return m_isUsing; }
    virtual void setIsUsing(int inUse) { m_isUsing = inUse; }
    // The value FreshFightingCapacity last computed.
    virtual int getFightingCapacity() const { return m_fightingCapacity; }
    virtual void setFightingCapacity(int capacity) { m_fightingCapacity = capacity; }
    // Health left after a battle.
    virtual int getResidualHealth() const { return m_residualHealth; }
    virtual void setResidualHealth(int health) { m_residualHealth = health; }
    virtual bool getIsEnemyPet() const { return m_isEnemyPet; }
    virtual void setIsEnemyPet(bool enemy) { m_isEnemyPet = enemy; }

    // Ids, skills (those the skill table has), the listed attributes (the
    // others keep their values), then the table record. Always true.
    bool ParseCltPet(const cl::CltPet& pet);
    // The attribute of an id 1 to 22; 0 for any other id.
    int GetPetProperty(PET_ATTR_PROPERTY id) const { return m_petProperty.Get(id); }
    // Looks the pet-table record of the base id up; whether it was found.
    bool LoadPetLocalData();
    // The pet-table record, or null.
    const PetTable_s* GetPetLocalData() const { return m_record; }
    // Computes, stores and answers the fighting capacity.
    int FreshFightingCapacity();

    void Selected() { m_selected = true; }
    void UnSelected() { m_selected = false; }
    bool IsSelected() const { return m_selected; }
    // Every pet may serve as fusion material.
    bool IsCanCombine() const { return true; }
    // Neither text exists for a pet: null.
    const char* GetDescription() const { return nullptr; }
    const char* ToString() const { return nullptr; }

protected:
    cvPet();

    int m_roleId = 0;
    int m_petThisId = 0;
    int m_petBaseId = 0;
    eng::Array* m_petSkills = nullptr;
    eng::Array* m_petUltimateSkills = nullptr;
    cvPetProperty_s m_petProperty;
    int m_isUsing = 0;
    int m_fightingCapacity = 0;
    int m_residualHealth = 0;
    bool m_isEnemyPet = false;
    const PetTable_s* m_record = nullptr;
    bool m_selected = false;
};
