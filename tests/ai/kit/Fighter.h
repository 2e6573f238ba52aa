#pragma once
// One monster of a test battle in a line of C++: where it stands and its
// numbers, as the client's loader would take them from the monster table or
// the pet records.
//
//   battlekit::Fighter::At(1).Health(2000).Attack(150).Interval(1200)
//   battlekit::Fighter::At(22).Skills({2001}).Ultimates({10001})
//
// Fight points 1 to 9 are the own side (camp 1), 21 to 29 the enemy side of
// the fighter's wave (camp 2). An own fighter is a pet (pet values, interval
// 1500 unless set); an enemy a table monster (percent chances).
#include <string>
#include <vector>

namespace battlekit {

struct Fighter {
    int fightPoint = 1;
    int health = 1000;
    int physicalAttack = 100;
    int skillAttack = 0;
    int physicalDefence = 0;
    int skillDefence = 0;
    int hit = 100;
    int dodge = 0;
    int physicalCriticalChance = 0;  // enemies, percent
    int skillCriticalChance = 0;     // enemies, percent
    int parryChance = 0;             // enemies, percent
    int physicalCriticalBonus = 0;
    int skillCriticalBonus = 0;
    int petType = 0;                 // pets: 1 to 9
    int level = 1;
    int strengthGrowth = 0;
    int agilityGrowth = 0;
    int enduranceGrowth = 0;
    int lifeStealLevel = 0;
    int intervalMs = 1500;
    int moveSpeed = 250;
    int attackPreference = 0;
    int petThisId = 0;               // 0: the monster's uid
    std::vector<int> skills;         // learned before the normal attack
    std::vector<int> ultimates;
    bool normalAttack = true;        // learns the normal attack 10000
    // "1" or empty: the normal attack hits at its hit frame; any other name
    // launches a flyer of `normalCaseType`.
    std::string normalAnimation = "1";
    int normalCaseType = 1;
    int job = 0;
    int race = 0;

    static Fighter At(int point) {
        Fighter f;
        f.fightPoint = point;
        return f;
    }
    Fighter& Health(int v) { health = v; return *this; }
    Fighter& Attack(int v) { physicalAttack = v; return *this; }
    Fighter& SkillAttack(int v) { skillAttack = v; return *this; }
    Fighter& Defence(int v) { physicalDefence = v; return *this; }
    Fighter& SkillDefence(int v) { skillDefence = v; return *this; }
    Fighter& Hit(int v) { hit = v; return *this; }
    Fighter& Dodge(int v) { dodge = v; return *this; }
    Fighter& Critical(int chance, int bonus) { physicalCriticalChance = chance; physicalCriticalBonus = bonus; return *this; }
    Fighter& SkillCritical(int chance, int bonus) { skillCriticalChance = chance; skillCriticalBonus = bonus; return *this; }
    Fighter& Parry(int chance) { parryChance = chance; return *this; }
    Fighter& Pet(int type, int lv) { petType = type; level = lv; return *this; }
    Fighter& Growth(int strength, int agility, int endurance) {
        strengthGrowth = strength;
        agilityGrowth = agility;
        enduranceGrowth = endurance;
        return *this;
    }
    Fighter& LifeSteal(int v) { lifeStealLevel = v; return *this; }
    Fighter& Interval(int ms) { intervalMs = ms; return *this; }
    Fighter& Speed(int v) { moveSpeed = v; return *this; }
    Fighter& Preference(int v) { attackPreference = v; return *this; }
    Fighter& PetId(int v) { petThisId = v; return *this; }
    Fighter& Skills(const std::vector<int>& ids) { skills = ids; return *this; }
    Fighter& Ultimates(const std::vector<int>& ids) { ultimates = ids; return *this; }
    Fighter& NoNormalAttack() { normalAttack = false; return *this; }
    Fighter& NormalFlyer(const std::string& animation, int caseType) {
        normalAnimation = animation;
        normalCaseType = caseType;
        return *this;
    }
    Fighter& JobRace(int j, int r) { job = j; race = r; return *this; }
};

}  // namespace battlekit
