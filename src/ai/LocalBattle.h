#pragma once
// The client-simulated battle: the monster AI (open with a pause, choose the
// preferred target, chase it horizontally into reach, attack when the pause
// after the last attack has run out), the guide battle's boss, the buffs that
// skills insert, and the damage rules with criticals, parries, dodges, shields,
// the ultimate combo boost and life steal. The damage itself is dealt when the
// sprite's attack animation reaches its hit frame or a flyer touches its
// targets, which call `CheckDamageInTheCurrentAttackSkillPerRound`.
#include "ai/Battle.h"
#include "ai/HitKind.h"

namespace ai {

class Actor;
class Monster;

// Formation levels by a pet's type (1 to 9; 0 otherwise).
int GetPetCriticalStrikeLevel(const Monster* monster);
int GetPetGeDangLevel(const Monster* monster);
int GetPetCriticalStrikeLevelForSkill(const Monster* monster);

class LocalBattle : public Battle {
public:
    // The monster-table id of the guide battle's boss.
    static constexpr int kGuideBossId = 1000305;

    explicit LocalBattle(BattleEngine* engine) : Battle(1, engine) {}

    // When the monster is petrified its ultimate counts as used.
    void DoSpecifyMonsterAI(Monster* monster) override;
    void DoMonsterAI(Monster* monster) override;
    // A flyer waiting to be destroyed goes to the trash.
    void DoAerobatAI(Aerobat* flyer) override;
    // An expired or picked treasure goes to the trash; otherwise the first
    // living player who can pick it up is ordered to.
    void DoSupplierAI(Supplier* treasure) override;

    // The guide boss below 30 percent health: its dialogue, then (next
    // frame) its ultimate; once per run of the program.
    int DoBossAI(Monster* monster);
    int AskMonsterDoAutoAttackForCurrentTarget(Monster* monster);
    int AskMonsterDoChaseTheTargetForSpecifiedPoint(Monster* monster, const Point& p);
    int AskMonsterDoChaseTheTarget(Monster* monster, Actor* target);
    int AskMonsterDoReturnToThePointOfBirth(Monster* monster);
    int AskMonsterDoPatrol(Monster* monster);
    int AskMonsterDoAutoAttackForRandomTarget(Monster*) {
        return 0;
    }
    int AutomaticallySelectsTheOptimumTargetByLocation(Monster*) {
        return 0;
    }
    int AutomaticallySelectsTheOptimumTargetByHatred(Monster*) {
        return 0;
    }
    // The monster's attack reach: its cast length less 80 (lane 1 or none),
    // 40 (lane 2) or 0 (lane 3).
    int FindSortDistancesFromSkills(const Monster* monster) const;
    // The horizontal distance.
    int GetDistancesBetweenActors(const Actor* a, const Actor* b) const;
    // (to.x, from.y): monsters move and face only horizontally.
    Point GetTempPoint(const Point& from, const Point& to) const { return Point(to.x, from.y); }
    bool HasCanTakeTheOffensiveGoal(Actor* actor);

    void InsertBuffForTarget(Actor* caster, Actor* target, int skillId);
    void InsertBuffForALLEnemy(Actor* caster, int skillId);
    // Damages every living target of the skill.
    void CheckDamageInTheCurrentAttackSkillPerRound(Actor* actor, int skillId);
    void CheckDamageInTheCurrentAttackSkill(Actor* actor);
    // Computes one hit and registers its order (and the life-steal heal).
    int GenerateSkillDamageForTargetEnemy(Actor* attacker, Actor* target, int skillId);
    void ChangeAngerPerhit([[maybe_unused]] int hitKind, [[maybe_unused]] Actor* attacker,
                           [[maybe_unused]] Actor* target) {}
    void CheckSupplierPickUpInCurrentCombatRole(Supplier* treasure);
    void CheckDamageInTheCurrentFlyerSphere([[maybe_unused]] Aerobat* flyer) {}

    // The guide boss's step, shared by every battle of the run.
    static int GetBossCounter();

private:
    int ChaseAlong(Monster* monster, const Point& aim, int type);
};

}  // namespace ai
