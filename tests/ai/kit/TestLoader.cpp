/*
 * Turns a test's spec into a running battle: fighters become monsters placed by fight point and
 * join the engine's troops. Load brings in the map, the own side and the first enemy wave, and has
 * to run before LoadBattleNext, which adds the following wave; both share the wave index and go
 * through JoinWave. CreateMonster makes its skills through CreateSkill, which reads the registered
 * BattleHost, so a host must exist first. The test's hooks run after the values are filled in and
 * can change them.
 */
#include "ai/kit/TestLoader.h"

#include "ai/BattleEngine.h"
#include "ai/BattleHost.h"
#include "ai/Buff.h"
#include "ai/Map.h"
#include "ai/Monster.h"
#include "ai/Skill.h"
#include "ai/Supplier.h"

namespace battlekit {

// Own points are 1 to 9 and enemy points 21 to 29, both reduced to a location 1 to 9. Point 5
// gives column 4 / 3 = 1 and lane 4 % 3 = 1, so (380, 360); point 21 is location 1, so (780, 460).
ai::Point FightPointPosition(int fightPoint) {
    bool own = fightPoint >= 1 && fightPoint <= 9;
    int location = own ? fightPoint : fightPoint - 20;
    int column = (location - 1) / 3;  // 0 nearest the enemy
    int lane = (location - 1) % 3;
    static const float kOwnX[3] = {500.0f, 380.0f, 260.0f};
    static const float kEnemyX[3] = {780.0f, 900.0f, 1020.0f};
    static const float kLaneY[3] = {460.0f, 360.0f, 260.0f};
    // Has to come before the table lookups: point 10 gives location -10, whose column and lane
    // would be negative indexes. Such points land mid-field.
    if (location < 1 || location > 9) return ai::Point(640.0f, 360.0f);
    return ai::Point(own ? kOwnX[column] : kEnemyX[column], kLaneY[lane]);
}

int TestLoader::Load(ai::BattleEngine* engine) {
    if (spec_.withMap) engine->MountBattlefieldMapStructuralData(CreateMap(engine, 10111, &spec_.map));
    JoinWave(engine, spec_.own, 0);
    if (!spec_.waves.empty()) JoinWave(engine, spec_.waves[0], 0);
    wave_ = 0;
    if (onLoaded) onLoaded(engine);
    return 1;
}

// Answers 1 even when no wave is left and nothing joins; only an advanced GetLoadedWave shows that
// one did.
int TestLoader::LoadBattleNext(ai::BattleEngine* engine) {
    if (wave_ + 1 >= static_cast<int>(spec_.waves.size())) return 1;
    ++wave_;
    JoinWave(engine, spec_.waves[static_cast<size_t>(wave_)], wave_);
    return 1;
}

void TestLoader::JoinWave(ai::BattleEngine* engine, const std::vector<Fighter>& fighters, int wave) {
    for (const Fighter& fighter : fighters) {
        bool own = fighter.fightPoint >= 1 && fighter.fightPoint <= 9;
        // Keeps the waves' uids apart: enemy point 21 is uid 21 in wave 0 and 41 in wave 2. Own
        // fighters use their fight point unchanged.
        int uid = own ? fighter.fightPoint : fighter.fightPoint + 10 * wave;
        Placement placement{&fighter, wave};
        ai::Monster* monster = CreateMonster(engine, uid, &placement);
        if (!monster) continue;
        // A monster the troop refuses still belongs to the loader, so it is deleted and its uid is
        // not reserved.
        if (!engine->FillActorIntoTheTroop(monster)) {
            delete monster;
            continue;
        }
        engine->ReserveSoldierToJoinTheBattle(uid, ai::kObjectMonster);
    }
}

ai::Map* TestLoader::CreateMap(ai::BattleEngine* engine, int id, const void* data) {
    const MapSpec* spec = static_cast<const MapSpec*>(data);
    if (!spec) return nullptr;
    ai::Map* map = new ai::Map(id);
    map->SetEngine(engine);
    map->SetGrid(spec->width, spec->height, spec->block, spec->block);
    std::vector<unsigned char> obstacles = spec->obstacles;
    // Pads a short or empty list with free blocks and cuts a long one to one byte per block, 32 x
    // 18 = 576 by default.
    obstacles.resize(static_cast<size_t>(spec->width) * static_cast<size_t>(spec->height), 0);
    map->SetObstacles(obstacles);
    return map;
}

ai::Monster* TestLoader::CreateMonster(ai::BattleEngine* engine, int uid, const void* data) {
    const Placement* placement = static_cast<const Placement*>(data);
    if (!placement || !placement->fighter) return nullptr;
    const Fighter& f = *placement->fighter;
    bool own = f.fightPoint >= 1 && f.fightPoint <= 9;
    ai::Monster* m = new ai::Monster(uid);
    m->SetEngine(engine);
    m->SetName("monster");
    m->SetLevel(f.level);
    m->SetMoveSpeed(f.moveSpeed);
    m->SetFightPointIndex(f.fightPoint);
    m->SetCamp(own ? 1 : 2);
    m->SetMaxHealth(f.health);
    m->SetHealth(f.health);
    ai::Monster::Combat& c = m->GetCombat();
    c.physicalAttack = f.physicalAttack;
    c.skillAttack = f.skillAttack;
    c.physicalDefence = f.physicalDefence;
    c.skillDefence = f.skillDefence;
    c.physicalCriticalBonus = f.physicalCriticalBonus;
    c.skillCriticalBonus = f.skillCriticalBonus;
    c.level = f.level;
    c.hit = f.hit;
    c.dodge = f.dodge;
    // The sides take different fields: a critical or parry chance set on an own fighter has no
    // effect, nor has growth set on an enemy.
    if (own) {
        c.petType = f.petType;
        c.strengthGrowth = f.strengthGrowth;
        c.agilityGrowth = f.agilityGrowth;
        c.enduranceGrowth = f.enduranceGrowth;
        c.lifeStealLevel = f.lifeStealLevel;
    } else {
        c.physicalCriticalChance = f.physicalCriticalChance;
        c.skillCriticalChance = f.skillCriticalChance;
        c.parryChance = f.parryChance;
    }
    m->SetAttackInterval(f.intervalMs);
    m->SetNormalAnimationName(f.normalAnimation);
    m->SetNormalCaseType(f.normalCaseType);
    m->SetAttackPreference(f.attackPreference);
    m->SetJob(f.job);
    m->SetRace(f.race);
    m->SetCastLength(m->GetCastLength());
    m->SetPetThisId(f.petThisId != 0 ? f.petThisId : uid);
    m->SetPetBaseId(f.petThisId != 0 ? f.petThisId : uid);
    for (int id : f.ultimates) m->setUltimateSkill(id);
    m->SetBodyHalfSize(15);
    m->SetNormalAttackSkillId(ai::Skill::kNormalAttackId);
    ai::Point born = FightPointPosition(f.fightPoint);
    m->set_born_point(born.x, born.y);
    m->set_end_point(1280.0f - 40.0f, 720.0f * 0.5f);
    m->set_object_orientation(own ? 4 : 12);
    m->set_moving_position(born);
    for (int id : f.skills) {
        ai::Skill* skill = CreateSkill(engine, id, nullptr);
        if (!m->LearningSkill(skill)) delete skill;
    }
    if (f.normalAttack) {
        ai::Skill* skill = CreateSkill(engine, ai::Skill::kNormalAttackId, nullptr);
        if (!m->LearningSkill(skill)) delete skill;
    }
    if (onMonster) onMonster(m);
    return m;
}

ai::Skill* TestLoader::CreateSkill(ai::BattleEngine* engine, int id, const void*) {
    ai::Skill* skill = new ai::Skill(id);
    skill->SetEngine(engine);
    if (const ai::SkillRecord* record = ai::BattleHost::Get()->GetSkillMapTable(id)) {
        skill->SetName(record->name);
        skill->SetLevel(record->level);
        skill->SetCooldown(record->cooltime);
    }
    // Comes after the record, so 1500 holds even when the skill table gives the normal attack
    // another cooldown.
    if (id == ai::Skill::kNormalAttackId) skill->SetCooldown(1500);
    return skill;
}

ai::Supplier* TestLoader::CreateSupplier(ai::BattleEngine* engine, int id, const void*) {
    ai::Supplier* supplier = new ai::Supplier(id);
    supplier->SetEngine(engine);
    if (onSupplier) onSupplier(supplier);
    return supplier;
}

ai::Buff* TestLoader::CreateBuff(ai::BattleEngine* engine, int id, const void*) {
    ai::Buff* buff = new ai::Buff(id);
    buff->SetEngine(engine);
    if (onBuff) onBuff(buff);
    return buff;
}

}  // namespace battlekit
