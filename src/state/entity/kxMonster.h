#pragma once
// A fighting creature of a battle: a monster of the monster table or a pet
// (own or opponent) fighting as one.
#include <string>
#include <vector>

#include "state/entity/kxActor.h"

namespace solvane {
class Monster;
}
struct MonsterTable_s;
struct PetTable_s;

class kxMonster : public kxActor {
public:
    // The nine extra battle values of a monster.
    struct kxExtraProperty {
        int health = 0;
        int physicalDamage = 0;
        int manaDamage = 0;
        int armor = 0;
        int manaResistance = 0;
        int hit = 0;
        int dodge = 0;
        int critical = 0;
        int antiCritical = 0;
    };

    // A new autoreleased monster, or null when init fails.
    static kxMonster* Create();

    // 250 for property 6; 0 for 2, 4 and 7 to 21; for 22 to 28 the monster
    // record's hp, wgqd, ngqd, wfhj, nfkx, wgbj, ngbj and for 29 its
    // interval_time (0 without a record); the actor's answer otherwise.
    int GetProperty(ENTITY_PROPERTY property) override;
    bool Stand() override { return true; }
    void Update(float) override {}
    // A handle node at the born position on `layer`, the sprite under it and
    // the health bar above it; null when the monster has a handle node already.
    eng::Node* EnableActor(eng::Node* layer) override;

    virtual const std::vector<int>& getSkills() const { return m_skills; }
    virtual void setSkills(const std::vector<int>& skills) { m_skills = skills; }
    // Monster-table id (0 for a pet).
    virtual int getMonsterSysId() const { return m_monsterSysId; }
    virtual void setMonsterSysId(int id) { m_monsterSysId = id; }
    virtual int getLevel() const { return m_level; }
    virtual void setLevel(int level) { m_level = level; }
    virtual int getAiId() const { return m_aiId; }
    virtual void setAiId(int id) { m_aiId = id; }
    virtual int getForceDead() const { return m_forceDead; }
    virtual void setForceDead(int forceDead) { m_forceDead = forceDead; }
    virtual int getWave() const { return m_wave; }
    virtual void setWave(int wave) { m_wave = wave; }
    // Instance id of the pet it stands for (0 for a monster).
    virtual int getPetThisId() const { return m_petThisId; }
    virtual void setPetThisId(int id) { m_petThisId = id; }
    // Pet-table id (0 for a monster).
    virtual int getPetSysId() const { return m_petSysId; }
    virtual void setPetSysId(int id) { m_petSysId = id; }
    // Fights on the player's side.
    virtual bool getIsAllies() const { return m_isAllies; }
    virtual void setIsAllies(bool allies) { m_isAllies = allies; }
    virtual const kxExtraProperty& getExtraProperty() const { return m_extraProperty; }
    virtual void setExtraProperty(const kxExtraProperty& property) { m_extraProperty = property; }
    virtual float getCriticalDamage() const { return m_criticalDamage; }
    virtual void setCriticalDamage(float damage) { m_criticalDamage = damage; }
    virtual int getAntiKnockback() const { return m_antiKnockback; }
    virtual void setAntiKnockback(int value) { m_antiKnockback = value; }
    virtual bool getIsBoss() const { return m_isBoss; }
    virtual void setIsBoss(bool boss) { m_isBoss = boss; }

    // Looks the monster record (by monster id) and the pet record (by pet id)
    // up; whether the monster record was found.
    bool LoadMonsterLocalData();
    const MonsterTable_s* GetMonsterRecord() const { return m_monsterRecord; }
    const PetTable_s* GetPetRecord() const { return m_petRecord; }
    // The monster record's action armature name, else the pet record's;
    // empty without either.
    std::string GetResourcesName() const;
    // Lets the monster's action armature description go.
    void ClearRes();
    // Fills the monster from the server framework's monster message and
    // looks its records up.
    void FromBasicMessage(const solvane::Monster& message);
    // The residual health of the own player's pet it stands for (nothing
    // without that pet); GetPetHealth reads it and drops it.
    void SetPetHealth(int health);
    void GetPetHealth();
    void SetHp([[maybe_unused]] int hp) {}
    // Nothing: null.
    const char* ToString() const { return nullptr; }
    // Sizes the health bar (when there is one) to the fraction and hides it
    // while the monster dies.
    void SetHealthBar(float fraction);

protected:
    kxMonster();

    std::vector<int> m_skills;
    int m_monsterSysId = 0;
    int m_level = 0;
    int m_aiId = 0;
    int m_forceDead = 0;
    int m_wave = 0;
    int m_petThisId = 0;
    int m_petSysId = 0;
    bool m_isAllies = false;
    kxExtraProperty m_extraProperty;
    float m_criticalDamage = 0.0f;
    int m_antiKnockback = 0;
    bool m_isBoss = false;
    const MonsterTable_s* m_monsterRecord = nullptr;
    const PetTable_s* m_petRecord = nullptr;
};
