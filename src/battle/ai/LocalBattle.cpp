/*
 * Decides what monsters, flyers and treasures do in a battle and turns each decision into a
 * command or an engine call. A monster's turn runs through death, petrification, sleep and its
 * current state before it looks for a target, then it either chases or attacks. Attack frames
 * launch flyers or hurt the current target, and flyers and treasures are checked until they go to
 * the engine's trash. The stage of the boss scene is shared by all battle objects, while the rest
 * works on the engine and actors passed in.
 */
#include "battle/ai/LocalBattle.h"

#include <cmath>
#include <string>

#include "battle/ai/Aerobat.h"
#include "battle/ai/AttackState.h"
#include "battle/ai/BattleEngine.h"
#include "battle/ai/BattleHost.h"
#include "battle/ai/BuffController.h"
#include "battle/ai/BuffKind.h"
#include "battle/ai/Command.h"
#include "battle/ai/Monster.h"
#include "battle/ai/Player.h"
#include "battle/ai/Saturation.h"
#include "battle/ai/Skill.h"
#include "battle/ai/State.h"
#include "battle/ai/Supplier.h"

namespace ai {

namespace {

// Stage of the boss scene: 0 before the dialog, 1 after it, 2 once the ultimate has started.
int g_bossCounter = 0;

// Types 1 to 9 index the table from 0, so type 4 reads the fourth entry. A null monster or another
// type gives level 0.
int PetTypeLevel(const Monster* monster, const signed char (&table)[9]) {
    if (!monster) return 0;
    int type = monster->GetCombat().petType;
    if (type < 1 || type > 9) return 0;
    return table[type - 1];
}

}  // namespace

int GetPetCriticalStrikeLevel(const Monster* monster) {
    static const signed char kLevels[9] = {2, 6, 2, 10, 6, 6, 2, 2, 6};
    return PetTypeLevel(monster, kLevels);
}

int GetPetGeDangLevel(const Monster* monster) {
    static const signed char kLevels[9] = {10, 6, 6, 2, 6, 2, 2, 6, 2};
    return PetTypeLevel(monster, kLevels);
}

int GetPetCriticalStrikeLevelForSkill(const Monster* monster) {
    static const signed char kLevels[9] = {2, 2, 6, 2, 2, 6, 10, 6, 6};
    return PetTypeLevel(monster, kLevels);
}

int LocalBattle::GetBossCounter() { return g_bossCounter; }

// Marking the ultimate as used while the monster is petrified takes effect apart from the normal
// turn in DoMonsterAI.
void LocalBattle::DoSpecifyMonsterAI(Monster* monster) {
    if (monster && monster->HasBuffOfKind(kBuffPetrifaction)) monster->SetUltimateUsed(true);
}

void LocalBattle::DoMonsterAI(Monster* monster) {
    BattleEngine* engine = GetEngine();
    if (!monster || !engine) return;
    BattleHost* host = BattleHost::Get();
    // The boss scene comes before the death checks, so a guide boss whose health has dropped to 0
    // can still enter it. A result of 1 means the scene used up this turn.
    if (host->GetBattleMode() == 1 && monster->GetPetThisId() == kGuideBossId && DoBossAI(monster) == 1) return;
    if (CheckTheSoldierHasDied(monster) == 1) return;
    // Health is gone but the monster has not been handled as dead yet, so its death is requested
    // here.
    if (monster->GetHealth() <= 0) {
        AskSoldierDoDie(monster);
        return;
    }
    // Petrification also takes away mobility, which the first turn after it ends gives back. Sleep
    // is tested after that, so a sleeper stays mobile but does nothing.
    if (monster->HasBuffOfKind(kBuffPetrifaction)) {
        if (monster->IsMobile()) monster->SetMobile(false);
        return;
    }
    if (!monster->IsMobile()) monster->SetMobile(true);
    if (monster->HasBuffOfKind(kBuffSleeping)) {
        host->Log("sleep monster " + std::to_string(monster->GetUid()));
        return;
    }
    // A monster without a state first stands for a while: 3900 in rounds 1 and 2, 500 in later
    // ones.
    if (monster->CheckCurrentState(kStateNone)) {
        int round = host->GetBattleRound();
        AskSoldierDoStoodOfDaze(monster, round == 1 || round == 2 ? 3900 : 500);
        return;
    }
    if (monster->CheckCurrentState(kStateStand) && !monster->IsStateFinished()) return;
    if (monster->IsBusy()) return;
    // With no one left to attack the monster stands and drops its old target. The result is
    // reported only when no flyer is in the air.
    if (!monster->ChooseOneOfTheMostHatedTargetsForAttack()) {
        AskSoldierDoStoodOfDaze(monster, 0);
        monster->SetCurrentTarget(nullptr);
        if (engine->GetAerobats().empty()) engine->UpdateBattleResultNotify(monster->GetBattleResult());
        return;
    }
    Actor* target = monster->GetCurrentTarget();
    monster->SetDirectionFaceToTargetPoint(GetTempPoint(monster->get_moving_position(), target->get_moving_position()));
    int distance = GetDistancesBetweenActors(monster, target);
    // Distance and reach are both horizontal. Out of reach, the monster aims the full distance
    // ahead along the facing just set.
    if (FindSortDistancesFromSkills(monster) < distance) {
        AskMonsterDoChaseTheTargetForSpecifiedPoint(
            monster, monster->get_moving_position() + monster->GetDirection() * static_cast<float>(distance));
        return;
    }
    // A running interval or a refused cast returns 0, and the monster then stands instead of being
    // left without an order.
    if (AskMonsterDoAutoAttackForCurrentTarget(monster) == 0) AskSoldierDoStoodOfDaze(monster, 0);
}

// Returns 1 only on the two turns that advance the scene; otherwise the normal turn goes on. The
// scene needs health below 30 percent, so a boss with 1000 starts it at 299, not at 300. A pause
// or a playing ultimate holds it back.
int LocalBattle::DoBossAI(Monster* monster) {
    BattleEngine* engine = GetEngine();
    BattleHost* host = BattleHost::Get();
    if (!monster || !engine) return 0;
    if (engine->IsUltimatePlaying()) return 0;
    if (monster->GetHealth() >= static_cast<int>(monster->GetMaxHealth() * 0.3)) return 0;
    if (host->GetBattlePause()) return 0;
    if (g_bossCounter == 0) {
        host->ShowDialog(0);
        g_bossCounter = 1;
        return 1;
    }
    // Waiting ultimates are removed first so that the boss's own is the one in the list when play
    // starts. Health is set to exactly 30 percent, which by itself ends the low-health condition
    // above.
    if (g_bossCounter == 1) {
        while (!engine->GetUltimateList().empty()) engine->RemoveFromUltimateList(engine->GetUltimateList().front());
        monster->SetHealth(static_cast<int>(monster->GetMaxHealth() * 0.3));
        engine->AddToUltimateList(monster);
        engine->StartPlayUltimatedSkill();
        g_bossCounter = 2;
        return 1;
    }
    return 0;
}

// Staggers the stopping distance by row: with a cast length of 180, rows 3, 2 and 1 get 180, 140
// and 100. A monster outside the grid is treated like row 1.
int LocalBattle::FindSortDistancesFromSkills(const Monster* monster) const {
    if (!monster) return 0;
    int reach = monster->GetCastLength();
    switch (monster->GetBattleRowOfCombatants()) {
        case 3: return reach;
        case 2: return reach - 40;
        default: return reach - 80;
    }
}

// Ignores the vertical gap, so actors in different rows can be in reach of each other.
int LocalBattle::GetDistancesBetweenActors(const Actor* a, const Actor* b) const {
    if (!a || !b) return 0;
    return FloatToInt(std::fabs(a->get_moving_position_x() - b->get_moving_position_x()));
}

int LocalBattle::AskMonsterDoAutoAttackForCurrentTarget(Monster* monster) {
    if (!monster || monster->IsIntervalRunning()) return 0;
    // The skill to cast is read only after this call, so the order of the two must stay.
    monster->GenerateSkillState();
    return AskSoldierDoCastSpell(monster, monster->GetSkillToCast());
}

// Registers a walk along the found path. A path under one unit or one millisecond is not worth a
// command: the monster only turns to the aim and 0 is returned.
int LocalBattle::ChaseAlong(Monster* monster, const Point& aim, int type) {
    std::vector<Point> path = monster->FindRoadmap(aim);
    float length = 0.0f;
    float ms = 0.0f;
    MeasurePath(monster->get_moving_position(), path, monster->GetMoveSpeed(), length, ms);
    if (length < 1.0f || ms < 1.0f) {
        monster->SetDirectionFaceToTargetPoint(aim);
        return 0;
    }
    Command command;
    build_soldier_do_round_move_command(&command, monster->GetUid(), monster->GetKind(), monster->GetMoveSpeed(),
                                        static_cast<int>(ms), monster->get_moving_position(), path);
    // Set after the build so that the caller's type replaces whatever the move builder left there.
    command.type = type;
    return Register(command);
}

int LocalBattle::AskMonsterDoChaseTheTargetForSpecifiedPoint(Monster* monster, const Point& p) {
    if (!monster) return 0;
    return ChaseAlong(monster, GetTempPoint(monster->get_moving_position(), p), kCommandChase);
}

int LocalBattle::AskMonsterDoChaseTheTarget(Monster* monster, Actor* target) {
    if (!monster || !target) return 0;
    Point position = monster->get_moving_position();
    // The aim stays at the monster's own height and stops one reach short of the target. From x
    // 900 towards 300 with reach 140 it becomes 440. A monster already closer than its reach gets
    // an aim behind it.
    Point aim(target->get_moving_position_x(), position.y);
    Point back = (aim - position).Normalize();
    aim = aim - back * static_cast<float>(FindSortDistancesFromSkills(monster));
    return ChaseAlong(monster, aim, kCommandChase);
}

int LocalBattle::AskMonsterDoReturnToThePointOfBirth(Monster* monster) {
    if (!monster) return 0;
    Command command;
    // Nothing is registered when no move can be built; the patrol below follows the same rule.
    if (!BuildSoldierDoMoveCommand(&command, monster, monster->get_born_point())) return 0;
    command.type = kCommandBack;
    return Register(command);
}

int LocalBattle::AskMonsterDoPatrol(Monster* monster) {
    if (!monster) return 0;
    Command command;
    if (!BuildSoldierDoMoveCommand(&command, monster, monster->GetRandomPatrolPoint())) return 0;
    command.type = kCommandPatrol;
    return Register(command);
}

// One monster that is both in sight and attackable is enough; the search stops there.
bool LocalBattle::HasCanTakeTheOffensiveGoal(Actor* actor) {
    if (!actor || !GetEngine()) return false;
    for (Actor* other : GetEngine()->GetMonstersInBattle()) {
        if (actor->IsEnterTheVisionRangeForTarget(other) && actor->IsCanBeTakeTheOffensiveForTarget(other)) return true;
    }
    return false;
}

void LocalBattle::InsertBuffForTarget(Actor* caster, Actor* target, int skillId) {
    if (!target || target->IsAlreadyDead()) return;
    if (BuffController* buffs = target->GetBuffController()) buffs->InsertBuff(skillId, caster);
}

void LocalBattle::InsertBuffForALLEnemy(Actor* caster, int skillId) {
    // The normal attack never carries a buff. Other skills choose their targets by the buff
    // pattern, which can differ from the damage pattern.
    if (!caster || skillId == Skill::kNormalAttackId) return;
    for (Actor* target : caster->GetSpecifyHostileListOfCombatantsForBuff(skillId)) {
        if (target && !target->IsAlreadyDead()) InsertBuffForTarget(caster, target, skillId);
    }
}

// Damages the living targets of the skill's pattern; the null check matters because a
// single-target list can hold a null.
void LocalBattle::CheckDamageInTheCurrentAttackSkillPerRound(Actor* actor, int skillId) {
    if (!actor) return;
    for (Actor* target : actor->GetSpecifyHostileListOfCombatants(skillId)) {
        if (target && !target->IsAlreadyDead()) GenerateSkillDamageForTargetEnemy(actor, target, skillId);
    }
}

void LocalBattle::CheckDamageInTheCurrentAttackSkill(Actor* actor) {
    BattleEngine* engine = GetEngine();
    if (!actor || !engine || !actor->CheckCurrentState(kStateAttack)) return;
    AttackState* attack = dynamic_cast<AttackState*>(actor->GetCurrentState());
    if (!attack || !attack->GetSkill()) return;
    Skill* skill = attack->GetSkill();
    // One flyer is launched per flight effect of the frame, all from the same skill.
    for (size_t i = 0; i < attack->GetFlightEffects().size(); ++i) {
        engine->NewRoundOfAerobatToLaunch(Aerobat::CreateAerobat(actor, skill->GetUid()));
    }
    // A direct hit reaches only the current target, whatever the skill's pattern. A dodging target
    // takes neither damage nor the status bonus.
    if (attack->IsHurtPending()) {
        for (Actor* target : actor->GetSingleDamageTargets()) {
            if (!target || target->IsAlreadyDead() || !actor->IsCanBeTakeTheOffensiveForTarget(target)) continue;
            if (target->CheckCurrentState(kStateDodge)) continue;
            GenerateSkillDamageForTargetEnemy(actor, target, skill->GetUid());
            if (skill->GetStatusBonusId() != 0) AskSoldierDoGainStatusBonus(target, skill->GetStatusBonusId());
        }
    }
    // Clearing both signs keeps the next step from launching or hitting again for the same frame.
    attack->ResetJudgeSignsOfTheKeyframe();
    attack->ResetJudgeSignsOfTheFlightFrame();
}

void LocalBattle::DoAerobatAI(Aerobat* flyer) {
    if (!flyer || !GetEngine()) return;
    // A flyer waiting for destruction is only moved to the trash and does no more damage.
    if (flyer->IsWaittingToDestroy()) {
        GetEngine()->MoveObjectToTrash(flyer);
        return;
    }
    CheckDamageInTheCurrentFlyerSphere(flyer);
}

void LocalBattle::DoSupplierAI(Supplier* treasure) {
    if (!treasure || !GetEngine()) return;
    if (treasure->IsExpired() || treasure->IsPicked()) {
        GetEngine()->MoveObjectToTrash(treasure);
        return;
    }
    CheckSupplierPickUpInCurrentCombatRole(treasure);
}

void LocalBattle::CheckSupplierPickUpInCurrentCombatRole(Supplier* treasure) {
    if (!treasure || !GetEngine()) return;
    // The first living player in list order who can reach the treasure gets it, even if others
    // could too. Marking it as picked makes the next DoSupplierAI call throw it away.
    for (Actor* player : GetEngine()->GetPlayersInBattle()) {
        if (player->IsAlreadyDead() || !treasure->IsCanPickUpWithTarget(player)) continue;
        AskSoldierDoPickUpSupplier(player, treasure->GetUid(), treasure->GetSequenceKey());
        treasure->SetPicked(true);
        return;
    }
}

}  // namespace ai
