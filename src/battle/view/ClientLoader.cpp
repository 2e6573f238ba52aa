/*
 * Builds the battle engine's own objects from the client's sprites, tables and player data. Load
 * mounts the map and then turns the monster sprites into engine monsters; LoadBattleNext does only
 * the second step and adds just the uids the troop does not yet hold. A monster gets its general
 * values first, then its numbers from a monster record or a pet according to side and battle mode,
 * and its skills last. A sprite whose record or pet cannot be found is left out. Objects made by
 * the creating methods belong to the caller.
 */
#include "battle/view/ClientLoader.h"

#include "ai/Aerobat.h"
#include "ai/BattleEngine.h"
#include "ai/Buff.h"
#include "ai/Effect.h"
#include "ai/FightPoint.h"
#include "ai/Map.h"
#include "ai/Monster.h"
#include "ai/Player.h"
#include "ai/Skill.h"
#include "ai/Supplier.h"
#include "base/table/CXmlReader.h"
#include "base/table/MonsterTable_s.h"
#include "base/table/PetTable_s.h"
#include "base/table/SkillTable_s.h"
#include "base/table/csvSkill_s.h"
#include "base/table/kxCsvMgr.h"
#include "battle/view/kxGameMap.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Integer.h"
#include "engine/Log.h"
#include "flow/GameWorld.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxMonster.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxSkill.h"
#include "state/mgr/kxActorMgr.h"
#include "state/mgr/kxBattleLineupPort.h"
#include "ui/ScreenKit.h"
#include "ui/UiText.h"

namespace {

constexpr int kNormalAttack = ai::Skill::kNormalAttackId;
constexpr int kGuideBoss = 1000305;
constexpr int kGuideBossUltimate = 10001;
constexpr int kPetAttackInterval = 1500;
constexpr int kBodyHalfSize = 15;

int property(kxMonster* sprite, int id) { return sprite->GetProperty(static_cast<ENTITY_PROPERTY>(id)); }

// Health, the six combat values and the monster record's own numbers: the
// monsters of stage, guide and raid battles (and the guide's own side).
void fillFromMonsterTable(ai::Monster* m, kxMonster* sprite, const MonsterTable_s& record) {
    // Properties 22 to 28 are read from the sprite and so carry its present values, while level,
    // hit, dodge and the chances come straight from the table record. Property 22 sets both
    // maximum and current health, so the monster starts at full health.
    m->SetMaxHealth(property(sprite, 22));
    m->SetHealth(property(sprite, 22));
    ai::Monster::Combat& c = m->GetCombat();
    c.physicalAttack = property(sprite, 23);
    c.skillAttack = property(sprite, 24);
    c.physicalDefence = property(sprite, 25);
    c.skillDefence = property(sprite, 26);
    c.physicalCriticalBonus = property(sprite, 27);
    c.skillCriticalBonus = property(sprite, 28);
    c.level = record.level;
    c.hit = record.mz;
    c.dodge = record.sb;
    c.physicalCriticalChance = record.wbcf;
    c.skillCriticalChance = record.nbcf;
    c.parryChance = record.gdcf;
    m->SetAttackInterval(record.interval_time);
    m->SetNormalAnimationName(record.normal_ani);
    m->SetNormalCaseType(record.normal_case_type);
    m->SetCastLength(m->GetCastLength());
}

// The numbers of a pet fighting as a monster (either side in the arena and
// the star sky, the own side elsewhere).
void fillFromPet(ai::Monster* m, kxMonster* sprite, const cvPet& pet) {
    m->SetPetThisId(pet.getPetThisId());
    m->SetPetBaseId(pet.getPetBaseId());
    int health = pet.GetPetProperty(PET_ATTR_PROPERTY_HP);
    m->SetMaxHealth(health);
    m->SetHealth(health);
    ai::Monster::Combat& c = m->GetCombat();
    c.physicalAttack = pet.GetPetProperty(PET_ATTR_PROPERTY_WGQD);
    c.skillAttack = pet.GetPetProperty(PET_ATTR_PROPERTY_NGQD);
    c.physicalDefence = pet.GetPetProperty(PET_ATTR_PROPERTY_WFHJ);
    c.skillDefence = pet.GetPetProperty(PET_ATTR_PROPERTY_NFKX);
    c.physicalCriticalBonus = pet.GetPetProperty(PET_ATTR_PROPERTY_WGBJ);
    c.skillCriticalBonus = pet.GetPetProperty(PET_ATTR_PROPERTY_NBZ);
    c.level = pet.GetPetProperty(PET_ATTR_PROPERTY_LV);
    c.hit = pet.GetPetProperty(PET_ATTR_PROPERTY_MZ);
    c.dodge = pet.GetPetProperty(PET_ATTR_PROPERTY_SB);
    c.strengthGrowth = pet.GetPetProperty(PET_ATTR_PROPERTY_BLCZ);
    c.agilityGrowth = pet.GetPetProperty(PET_ATTR_PROPERTY_LQCZ);
    c.enduranceGrowth = pet.GetPetProperty(PET_ATTR_PROPERTY_NXCZ);
    c.lifeStealLevel = pet.GetPetProperty(PET_ATTR_PROPERTY_XXLV);
    m->SetAttackInterval(kPetAttackInterval);
    m->SetCastLength(m->GetCastLength());
    // Two records are consulted: the sprite's gives the attack animation and the pet type, the
    // pet's own gives job and race. Either may be missing, and then those fields keep what they
    // held before.
    if (const PetTable_s* record = sprite->GetPetRecord()) {
        m->SetNormalAnimationName(record->normal_ani);
        m->SetNormalCaseType(record->normal_case_type);
        c.petType = record->type;
    }
    if (const PetTable_s* own = pet.GetPetLocalData()) {
        m->SetJob(own->job);
        m->SetRace(own->race);
    }
    if (eng::Array* ultimates = pet.getPetUltimateSkills()) {
        for (eng::Ref* r : *ultimates) {
            if (eng::Integer* id = dynamic_cast<eng::Integer*>(r)) m->setUltimateSkill(id->getValue());
        }
    }
}

// The pet a sprite stands for, as the battle mode finds it.
const cvPet* petOf(kxMonster* sprite, bool enemy) {
    kxPlayer* player = ScreenKit::Player();
    if (!player) return nullptr;
    GameWorld* world = GameWorld::GetInst();
    if (enemy) {
        if (world->IsPVP()) return player->GetPetEnemyById(sprite->getPetThisId());
        if (world->IsSS()) return player->GetSSPetByLvAndId(kxBattleLineupPort::StarrySkyBattle(), sprite->getPetThisId());
        return nullptr;
    }
    // On the own side, an allied sprite's pet is found with the same call as an arena enemy's; the
    // player's own pets come from GetPetById.
    return sprite->getIsAllies() ? player->GetPetEnemyById(sprite->getPetThisId())
                                 : player->GetPetById(sprite->getPetThisId());
}

// The guide's own monsters: ultimates 111, 112 and 113 moved by monster.
int guideUltimateOffset(int monsterId) {
    // The offset is added to each of the three base ids: monster 1000002 gives 24, so its
    // ultimates are 135, 136 and 137. Monster 1000001 gives 0, which is a real offset, so the
    // caller must test for zero or more; -1 means no ultimates.
    switch (monsterId) {
        case 1000001: return 0;
        case 1000002: return 24;
        case 1000003: return 30;
        case 1000004: return 21;
        case 1000005: return 12;
        default: return -1;
    }
}

// Chooses the source of the numbers by side and battle mode. False means the needed record or pet
// was missing, and CreateMonster then discards the monster. True does not prove that numbers were
// set, since a fight point on neither side also returns true.
bool fillNumbers(ai::Monster* m, kxMonster* sprite, int fightPoint) {
    GameWorld* world = GameWorld::GetInst();
    const MonsterTable_s* record = sprite->GetMonsterRecord();
    if (ai::FightPoint::IsEnemySide(fightPoint)) {
        if (world->ISPVE() || world->IsGuide() || world->IsLC() || world->IsLCTeam()) {
            if (!record) return false;
            m->SetCamp(2);
            fillFromMonsterTable(m, sprite, *record);
            // The system id is used as the pet id on both the engine monster and the sprite, so
            // the two carry the same id.
            m->SetPetThisId(sprite->getMonsterSysId());
            sprite->setPetThisId(sprite->getMonsterSysId());
            // The test looks at the monster id, not the mode, so this monster gets the same
            // ultimate three times in whichever of the four modes it appears.
            if (sprite->getMonsterSysId() == kGuideBoss) {
                for (int i = 0; i < 3; ++i) m->setUltimateSkill(kGuideBossUltimate);
            }
            return true;
        }
        if (world->IsPVP() || world->IsSS()) {
            const cvPet* pet = petOf(sprite, true);
            if (!pet) return false;
            m->SetCamp(2);
            fillFromPet(m, sprite, *pet);
            return true;
        }
        return true;  // no camp and no numbers: it never fights
    }
    if (!ai::FightPoint::IsOwnSide(fightPoint)) return true;
    m->SetCamp(1);
    // In the guide the own side also fights with table monsters; in the other modes each of its
    // sprites needs a pet.
    if (world->IsGuide()) {
        if (!record) return false;
        m->SetPetThisId(sprite->getMonsterSysId());
        m->SetPetBaseId(sprite->getMonsterSysId());
        fillFromMonsterTable(m, sprite, *record);
        int offset = guideUltimateOffset(sprite->getMonsterSysId());
        if (offset >= 0) {
            for (int value : {111, 112, 113}) m->setUltimateSkill(value + offset);
        }
        return true;
    }
    const cvPet* pet = petOf(sprite, false);
    if (!pet) return false;
    fillFromPet(m, sprite, *pet);
    return true;
}

}  // namespace

ClientLoader* ClientLoader::Instance() {
    static ClientLoader* instance = new ClientLoader;
    return instance;
}

int ClientLoader::Load(ai::BattleEngine* engine) {
    // The result is 1 in every case, so it does not tell whether a map or monsters were loaded.
    if (!engine) return 1;
    if (kxGameMap* map = kxGameMap::GetCurrGameMap()) {
        engine->MountBattlefieldMapStructuralData(CreateMap(engine, map->GetMapId(), map));
    }
    JoinMonsterSprites(engine, true);
    return 1;
}

int ClientLoader::LoadBattleNext(ai::BattleEngine* engine) {
    // Passing false skips over entries that are not monsters, where Load stops at the first such
    // entry.
    if (engine) JoinMonsterSprites(engine, false);
    return 1;
}

void ClientLoader::JoinMonsterSprites(ai::BattleEngine* engine, bool stopAtOther) {
    if (!kxActorMgr::HasInst()) return;
    eng::Array* sprites = eng::Array::createWithArray(kxActorMgr::GetInst()->getMonsters());
    for (eng::Ref* r : *sprites) {
        kxMonster* sprite = dynamic_cast<kxMonster*>(r);
        if (!sprite) {
            if (stopAtOther) break;
            continue;
        }
        int uid = sprite->getActorId();
        if (engine->FindActorFromTroopByUid(uid, ai::kObjectMonster)) continue;  // a sprite of an earlier wave
        ai::Monster* monster = CreateMonster(engine, uid, sprite);
        if (!monster) continue;
        // A monster the troop refuses still belongs to this function, so it is deleted here and
        // not reserved.
        if (!engine->FillActorIntoTheTroop(monster)) {
            delete monster;
            continue;
        }
        // Reserving names the monster by uid and kind alone, so it comes after the troop has
        // accepted it.
        engine->ReserveSoldierToJoinTheBattle(uid, ai::kObjectMonster);
    }
}

ai::Map* ClientLoader::CreateMap(ai::BattleEngine* engine, int id, const void* data) {
    // The data arrives as a void pointer and the cast checks nothing: it must have been made from
    // a kxGameMap pointer, not from a pointer to one of its bases, whose address may differ. Null
    // gives a map with only its id and engine.
    const kxGameMap* node = static_cast<const kxGameMap*>(data);
    ai::Map* map = new ai::Map(id);
    map->SetEngine(engine);
    if (!node) return map;
    map->SetGrid(node->getMapWidth(), node->getMapHeight(), node->getBlockWidth(), node->getBlockHeight());
    map->SetPictureSize(node->getMapPicWidth(), node->getMapPicHeight());
    map->SetObstacles(node->GetObstacleVec());
    return map;
}

ai::Player* ClientLoader::CreatePlayer(ai::BattleEngine* engine, int uid, const void* data) {
    kxPlayer* sprite = const_cast<kxPlayer*>(static_cast<const kxPlayer*>(data));
    ai::Player* player = new ai::Player(uid);
    player->SetEngine(engine);
    if (!sprite) return player;
    player->SetName(sprite->getNickname());
    player->SetLevel(sprite->getLevel());
    // The property numbers have the same use as in CreateMonster: 22 for health, 4 for mana, 6 for
    // move speed and 7 onwards for the generic attributes, so attribute 0 reads property 7 and
    // attribute 1 reads property 8.
    int health = sprite->GetProperty(static_cast<ENTITY_PROPERTY>(22));
    player->SetMaxHealth(health);
    player->SetHealth(health);
    int mana = sprite->GetProperty(static_cast<ENTITY_PROPERTY>(4));
    player->SetMaxMana(mana);
    player->SetMana(mana);
    player->SetMoveSpeed(sprite->GetProperty(static_cast<ENTITY_PROPERTY>(6)));
    for (int i = 0; i < ai::Actor::kGenericAttributeCount; ++i) {
        player->SetGenericAttribute(i, sprite->GetProperty(static_cast<ENTITY_PROPERTY>(7 + i)));
    }
    const eng::Point& born = sprite->getDisplayPosition();
    player->set_born_point(born.x, born.y);
    player->set_object_orientation(sprite->getAnimDirection());
    player->set_moving_position(born.x, born.y);
    if (eng::Array* skills = sprite->getSkillArray()) {
        for (eng::Ref* r : *skills) {
            const kxSkill* skill = dynamic_cast<const kxSkill*>(r);
            if (!skill) continue;
            // A role skill's record is not a skill-table record: it is looked up by id.
            ai::Skill* learnt = CreateSkill(engine, skill->getSkillId(), nullptr);
            if (!player->LearningSkill(learnt)) delete learnt;
        }
    }
    return player;
}

ai::Monster* ClientLoader::CreateMonster(ai::BattleEngine* engine, int uid, const void* data) {
    kxMonster* sprite = const_cast<kxMonster*>(static_cast<const kxMonster*>(data));
    // Unlike a map or a player, a monster is not made without its data.
    if (!sprite) return nullptr;
    ai::Monster* m = new ai::Monster(uid);
    m->SetEngine(engine);
    m->SetName("monster");
    m->SetLevel(sprite->getLevel());
    m->SetMaxMana(property(sprite, 4));
    m->SetMana(property(sprite, 4));
    m->SetMoveSpeed(property(sprite, 6));
    for (int i = 0; i < ai::Actor::kGenericAttributeCount; ++i) m->SetGenericAttribute(i, property(sprite, 7 + i));
    int fightPoint = sprite->getFightPointIndex();
    m->SetFightPointIndex(fightPoint);
    // Runs before any skill is created, so a rejected monster is deleted with no skills attached.
    if (!fillNumbers(m, sprite, fightPoint)) {
        eng::log("[WARN] battle sprite %d (monster %d, pet %d) has no record: it stays out of the battle", uid,
                 sprite->getMonsterSysId(), sprite->getPetThisId());
        delete m;
        return nullptr;
    }
    m->SetBodyHalfSize(kBodyHalfSize);
    m->SetNormalAttackSkillId(kNormalAttack);
    const eng::Point& born = sprite->getDisplayPosition();
    m->set_born_point(born.x, born.y);
    eng::Size window = eng::Director::getInstance()->getWinSize();
    // The end point lies 40 units in from the right edge at half height: a window of 960 by 640
    // gives (920, 320).
    m->set_end_point(window.width - 40.0f, window.height * 0.5f);
    m->set_object_orientation(sprite->getAnimDirection());
    m->set_moving_position(born.x, born.y);
    CXmlReader* tables = CXmlReader::GetInstance();
    for (int id : sprite->getSkills()) {
        // With no record this passes null; CreateSkill repeats the lookup and the skill is still
        // made, with its id and engine.
        ai::Skill* skill = CreateSkill(engine, id, tables->GetSkillMapTable(id));
        if (!m->LearningSkill(skill)) delete skill;
    }
    // The normal attack is described by a CSV row, not by a skill-table record, and without that
    // row it is not learnt at this step.
    if (const csvSkill_s* row = kxCsvMgr::GetInst()->GetCsvSkill()->GetByID(kNormalAttack)) {
        ai::Skill* skill = CreateSkill(engine, kNormalAttack, row);
        if (!m->LearningSkill(skill)) delete skill;
    }
    return m;
}

// The type behind data depends on the id: csvSkill_s for the normal attack, SkillTable_s for other
// skills. The casts check nothing, so the caller must keep to this pairing. Null is allowed and
// means a skill-table lookup by id, for the normal attack as well.
ai::Skill* ClientLoader::CreateSkill(ai::BattleEngine* engine, int id, const void* data) {
    ai::Skill* skill = new ai::Skill(id);
    skill->SetEngine(engine);
    if (id == kNormalAttack && data) {
        skill->SetName(static_cast<const csvSkill_s*>(data)->name);
    } else {
        const SkillTable_s* record =
            data ? static_cast<const SkillTable_s*>(data) : CXmlReader::GetInstance()->GetSkillMapTable(id);
        if (record) {
            skill->SetName(record->name);
            skill->SetLevel(record->level);
            skill->SetCooldown(record->cooltime);
        }
    }
    // Comes last so that 1500 also replaces a cooltime taken from the skill table when the normal
    // attack is created without a row.
    if (id == kNormalAttack) skill->SetCooldown(1500);
    return skill;
}

ai::Supplier* ClientLoader::CreateSupplier(ai::BattleEngine* engine, int id, const void*) {
    ai::Supplier* supplier = new ai::Supplier(id);
    supplier->SetEngine(engine);
    return supplier;
}

// Effects, aerobats and buffs, unlike suppliers and skills, are not given the engine here; they
// start from their id and, for an effect, its object kind.
ai::Effect* ClientLoader::CreateEffect(ai::BattleEngine*, int id, const void*) {
    return new ai::Effect(id, ai::kObjectEffect);
}

ai::Aerobat* ClientLoader::CreateAerobat(ai::BattleEngine*, int id, const void*) {
    return new ai::Aerobat(id);
}

ai::Buff* ClientLoader::CreateBuff(ai::BattleEngine*, int id, const void*) {
    return new ai::Buff(id);
}

std::string ClientLoader::CreateText(ai::BattleEngine*, const std::string& key) {
    return UiText(key.c_str());
}
