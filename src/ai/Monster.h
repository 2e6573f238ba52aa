#pragma once
// Everything that fights (kind 6): the enemies and the player's pets alike.
// Adds the combat values of the damage rules, the extra properties that buffs
// raise (one per pet attribute id 1 to 18), the attack slots from which it
// draws its next skill, its passive and ultimate skills, and patrolling.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ai/Actor.h"

namespace ai {

// Pet attribute ids (the extra properties and the loader's records).
enum PetAttribute {
    kAttrHp = 1,
    kAttrBLCZ = 2,  // strength growth
    kAttrLQCZ = 3,  // agility growth
    kAttrNXCZ = 4,  // endurance growth
    kAttrWGQD = 9,  // physical attack
    kAttrWGBJ = 10, // physical critical bonus
    kAttrWFHJ = 11, // physical defence
    kAttrNGQD = 12, // skill attack
    kAttrNFKX = 13, // skill defence
    kAttrLV = 14,
    kAttrNBZ = 15,  // skill critical bonus
    kAttrMZ = 17,   // hit
    kAttrSB = 18,   // dodge
};

class Monster : public Actor {
public:
    static constexpr int kExtraPropertyCount = 18;

    // The numbers the damage rules read.
    struct Combat {
        int physicalAttack = 0;
        int skillAttack = 0;
        int physicalDefence = 0;
        int skillDefence = 0;
        int physicalCriticalBonus = 0;
        int skillCriticalBonus = 0;
        int petType = 0;         // 1 to 9, pets only
        int strengthGrowth = 0;  // pets only
        int agilityGrowth = 0;
        int enduranceGrowth = 0;
        int level = 0;
        int hit = 0;
        int dodge = 0;
        int physicalCriticalChance = 0;  // percent, monsters only
        int skillCriticalChance = 0;     // percent, monsters only
        int parryChance = 0;             // percent, monsters only
        int lifeStealLevel = 0;          // pets only
    };

    explicit Monster(int uid);

    // Joins: the actor's set-up, a stroll interval, the normal attack as the
    // skill to cast, and the attack slots.
    int Initialize() override;
    int Cleanup() override;
    bool IsCanBeTakeTheOffensiveForTarget(const Actor* target) const override;
    bool IsEnterTheVisionRangeForTarget(const Actor* target) const override;
    // Also activates, once, each skill whose health threshold the hit passes.
    int AcceptedTheHurtFromTheEnemy(const Actor* attacker, int damage) override;
    void UpdateBizarreBehavior(int ms) override;
    int LostingTreasureUnderTheFoot(int treasureId, int valueA, int key) override;
    // Inserts the client buffs of the passive skills whose conditions hold.
    void CheckPassiveSkill() override;

    // Slots 0..4 from the known skills: active skills with their table
    // weight, empty slots (0, 20).
    void InitAttackSkillInfo();
    // Draws the next skill from the slots by weight (the normal attack when
    // the slot is empty or the monster is silenced).
    void GenerateAttackSkill();
    // Half the time the normal attack, otherwise a drawn skill; 0 without a
    // known skill to cast.
    int GenerateSkillState();
    Skill* GetCastSkill() const;
    std::vector<int> GetUltimateSkillId() const { return ultimateSkills_; }
    void setUltimateSkill(int id) { ultimateSkills_.push_back(id); }
    // Takes the preferred hostile as the current target; false when there is none.
    bool ChooseOneOfTheMostHatedTargetsForAttack();
    // Camp 1 answers 1, camp 2 answers 0, any other 2.
    int GetBattleResult() const;
    void SetMonsterDirectionOfCamp();

    int GetMonsterExtraProperty(int id) const;
    void SetMonsterExtraProperty(int value, int id);
    void AddMonsterExtraProperty(int delta, int id);
    // Living friends (itself included) with a non-zero race whose job (race)
    // equals this monster's.
    int getSameJobFriendActorCount();
    int getSameRaceFriendActorCount();
    int GetCastSpellsBloodConditionBySkillId(int id) const;
    int GetCastSpellsPeriodConditionBySkillId(int id) const;

    int GetRandomStrollInterval() const;
    bool IsNeedToPatrolAgain() const;
    bool IsBeyondTheSphereOfInfluence() const;
    Point GetRandomPatrolPoint() const;

    Combat& GetCombat() { return combat_; }
    const Combat& GetCombat() const { return combat_; }
    // A player may not attack a monster of category 3.
    int GetCategory() const { return category_; }
    void SetCategory(int category) { category_ = category; }
    std::vector<std::pair<int, int>>& BloodConditions() { return bloodConditions_; }
    std::vector<std::pair<int, int>>& PeriodConditions() { return periodConditions_; }
    void SetPatrol(bool enabled, int radius) {
        patrolEnabled_ = enabled;
        patrolRadius_ = radius;
    }
    void SetSphereOfInfluenceRadius(int radius) { sphereRadius_ = radius; }
    void SetVisionRange(int range) { visionRange_ = range; }
    void SetStrollInterval(int minimum, int maximum) {
        strollMinimum_ = minimum;
        strollMaximum_ = maximum;
    }
    int GetStrollInterval() const { return strollInterval_; }
    int GetHatedTargetUid() const { return hatedTargetUid_; }
    void SetHatedTargetUid(int uid) { hatedTargetUid_ = uid; }
    const std::string& GetNormalAnimationName() const { return normalAnimationName_; }
    void SetNormalAnimationName(const std::string& name) { normalAnimationName_ = name; }
    int GetNormalCaseType() const { return normalCaseType_; }
    void SetNormalCaseType(int type) { normalCaseType_ = type; }
    // The pet instance id (the monster-table id for monsters).
    int GetPetThisId() const { return petThisId_; }
    void SetPetThisId(int id) { petThisId_ = id; }
    int GetPetBaseId() const { return petBaseId_; }
    void SetPetBaseId(int id) { petBaseId_ = id; }
    int GetSkillToCast() const { return skillToCast_; }
    void SetSkillToCast(int id) { skillToCast_ = id; }
    // Slot -> (skill id, weight).
    const std::map<int, std::pair<int, int>>& GetAttackSkills() const { return attackSkills_; }
    const std::vector<int>& GetPassiveSkills() const { return passiveSkills_; }
    int GetJob() const { return job_; }
    void SetJob(int job) { job_ = job; }
    int GetRace() const { return race_; }
    void SetRace(int race) { race_ = race; }

private:
    int CountSameFriends(bool byJob);
    void InsertPassiveBuff(int skillId);

    int category_ = 0;
    std::vector<std::pair<int, int>> bloodConditions_;
    std::vector<std::pair<int, int>> periodConditions_;
    bool patrolEnabled_ = false;
    int patrolRadius_ = 0;
    int sphereRadius_ = 0;
    int visionRange_ = 0;
    int strollMinimum_ = 0;
    int strollMaximum_ = 0;
    int hatedTargetUid_ = 0;
    int strollInterval_ = 0;
    int strollElapsed_ = 0;
    Combat combat_;
    std::string normalAnimationName_;
    int normalCaseType_ = 0;
    int extraProperties_[kExtraPropertyCount] = {};
    int petThisId_ = 0;
    int petBaseId_ = 0;
    int skillToCast_ = 0;
    std::map<int, std::pair<int, int>> attackSkills_;
    std::vector<int> passiveSkills_;
    std::vector<int> ultimateSkills_;
    int job_ = 0;
    int race_ = 0;
};

}  // namespace ai
