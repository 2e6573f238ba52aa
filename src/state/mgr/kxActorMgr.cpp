/*
 * Holds the players, npcs and monsters of the game in three retained arrays and fills the monster
 * array for a battle. LoadActors picks the sides by battle mode and round; both sides end up as
 * kxMonster objects, built by AddMapMonster from table ids or by AddPetActor from pets. The fight
 * point serves as actor id there, so one point takes one actor. The owner player must be in the
 * list, with its pets, before the modes that draw on them are loaded.
 */
#include "state/mgr/kxActorMgr.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ai/FightPoint.h"
#include "base/table/CXmlReader.h"
#include "base/utils/MiscUtil.h"
#include "engine/Array.h"
#include "engine/Integer.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "flow/GameWorld.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxMonster.h"
#include "state/entity/kxNpc.h"
#include "state/entity/kxOwnerPlayerPort.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxSkyLv.h"
#include "state/mgr/kxBattleLineupPort.h"

using ai::FightPoint;

namespace {

kxActorMgr* g_manager = nullptr;

// The wave of the entered map that supplies the own side of a guide battle.
constexpr int kGuideWave = 4;
// The own fight point on which the single pet of an IsLC battle stands.
constexpr int kRaidPoint = 5;
constexpr int kDirectionEnemy = 12;
constexpr int kDirectionOwn = 4;

// Tells the player's records which player is the logged-in one.
class OwnerPlayer : public kxOwnerPlayerPort {
public:
    // HasInst is asked first so that a mere query does not create the manager.
    kxPlayer* GetOwnerPlayer() override { return kxActorMgr::HasInst() ? kxActorMgr::GetInst()->getOwnerPlayer() : nullptr; }
};

OwnerPlayer g_ownerPlayer;
// The comma expression runs the registration during static initialisation; the constant exists
// only to carry it.
const bool kOwnerRegistered = (kxOwnerPlayerPort::Register(&g_ownerPlayer), true);

// Answers the first actor with the id. The cast is unchecked, so T must be the type the array
// really holds or a base of it, as kxActor is in RemoveActorByID.
template <class T>
T* findById(eng::Array* actors, int id) {
    for (eng::Ref* r : *actors) {
        T* actor = static_cast<T*>(r);
        if (actor->getActorId() == id) return actor;
    }
    return nullptr;
}

void setArray(eng::Array*& slot, eng::Array* array) { eng::assignRetained(slot, array); }

// The skill ids the skill table has; a missing pet skill is reported.
std::vector<int> knownSkills(const std::vector<int>& ids, bool report) {
    // The order of the ids is kept and unknown ones are left out, so a skill's index in the result
    // can be lower than in the input.
    std::vector<int> skills;
    CXmlReader* tables = CXmlReader::GetInstance();
    for (int id : ids) {
        if (tables->GetSkillMapTable(id)) {
            skills.push_back(id);
        } else if (report) {
            char text[64];
            std::snprintf(text, sizeof text, "can not find skillid %d", id);
            MiscUtil::DetailErrorMessageBox(text, "", __FILE__, __LINE__);
        }
    }
    return skills;
}

// The first pet of the array standing at formation position `position`.
cvPet* petAtPosition(const eng::Array* pets, int position) {
    if (!pets) return nullptr;
    for (eng::Ref* r : *pets) {
        cvPet* pet = static_cast<cvPet*>(r);
        if (pet->GetPetProperty(PET_ATTR_PROPERTY_WZ) == position) return pet;
    }
    return nullptr;
}

// The born position is set to the same spot as the node, so an actor's recorded origin matches
// where it first stands.
void placeAt(kxMonster* actor, int point, int direction) {
    actor->SetDirection(direction);
    eng::Point position = kxBattleLineupPort::FightPoint(point);
    actor->SetHandleNodePosition(position);
    actor->setBornPosition(position);
}

}  // namespace

kxActorMgr* kxActorMgr::GetInst() {
    if (!g_manager) g_manager = new kxActorMgr;
    return g_manager;
}

void kxActorMgr::DeleteInst() {
    kxActorMgr* m = g_manager;
    // Cleared before the release, so code that runs during destruction finds HasInst false instead
    // of reaching the dying manager.
    g_manager = nullptr;
    if (m) m->release();
}

bool kxActorMgr::HasInst() { return g_manager != nullptr; }

// The setters retain the autoreleased arrays. The lists thus exist from the start, and the lookups
// and counts use them without a null check.
kxActorMgr::kxActorMgr() {
    setPlayers(eng::Array::create());
    setNpcs(eng::Array::create());
    setMonsters(eng::Array::create());
}

kxActorMgr::~kxActorMgr() {
    eng::releaseAndClear(m_players);
    eng::releaseAndClear(m_npcs);
    eng::releaseAndClear(m_monsters);
}

void kxActorMgr::setPlayers(eng::Array* players) { setArray(m_players, players); }
void kxActorMgr::setNpcs(eng::Array* npcs) { setArray(m_npcs, npcs); }
void kxActorMgr::setMonsters(eng::Array* monsters) { setArray(m_monsters, monsters); }

// Searched anew by id on each call, so once the player has left the list the answer is null and
// not a stale pointer.
kxPlayer* kxActorMgr::getOwnerPlayer() { return findById<kxPlayer>(m_players, m_ownPlayerId); }

void kxActorMgr::AddPlayer(kxPlayer* player) {
    // The actor already in the list wins; a newcomer with the same id is ignored, and its kind
    // then does not touch m_ownPlayerId either.
    if (!player || findById<kxPlayer>(m_players, player->getActorId())) return;
    m_players->addObject(player);
    if (player->getActorType() == kxPlayer::kPlayerKind) m_ownPlayerId = player->getActorId();
}

void kxActorMgr::AddMonster(kxMonster* monster) {
    // Actors loaded for battle use their fight point as id, so the first one on a point keeps it
    // and a second is ignored without notice.
    if (!monster || findById<kxMonster>(m_monsters, monster->getActorId())) return;
    m_monsters->addObject(monster);
}

void kxActorMgr::AddNpc(kxNpc* npc) {
    if (!npc || findById<kxNpc>(m_npcs, npc->getActorId())) return;
    m_npcs->addObject(npc);
}

kxPlayer* kxActorMgr::GetPlayerByID(int id) { return findById<kxPlayer>(m_players, id); }
kxNpc* kxActorMgr::GetNpcByID(int id) { return findById<kxNpc>(m_npcs, id); }
kxMonster* kxActorMgr::GetMonsterByID(int id) { return findById<kxMonster>(m_monsters, id); }

kxActor* kxActorMgr::GetActorByID(int id, int kind) {
    switch (kind) {
        case kPlayers: return GetPlayerByID(id);
        case kNpcs: return GetNpcByID(id);
        case kMonsters: return GetMonsterByID(id);
        default: return nullptr;
    }
}

bool kxActorMgr::RemoveActorByID(int id, int kind) {
    eng::Array* actors = kind == kPlayers ? m_players : kind == kNpcs ? m_npcs : kind == kMonsters ? m_monsters : nullptr;
    kxActor* actor = actors ? findById<kxActor>(actors, id) : nullptr;
    if (!actor) return false;
    // This drops the array's reference, which may be the last one, so the actor must not be used
    // afterwards.
    actors->removeObject(actor);
    return true;
}

kxMonster* kxActorMgr::GetMonstersByPetID(int petId) {
    for (eng::Ref* r : *m_monsters) {
        kxMonster* monster = static_cast<kxMonster*>(r);
        if (monster->getPetThisId() == petId) return monster;
    }
    return nullptr;
}

int kxActorMgr::GetPlayerListSize() { return static_cast<int>(m_players->count()); }
int kxActorMgr::GetNpcListSize() { return static_cast<int>(m_npcs->count()); }
int kxActorMgr::GetMonsterListSize() { return static_cast<int>(m_monsters->count()); }

// m_ownPlayerId is kept: getOwnerPlayer answers null until a player with that id is added again.
void kxActorMgr::CleanupAllPlayers() { m_players->removeAllObjects(); }
void kxActorMgr::CleanupAllNpcs() { m_npcs->removeAllObjects(); }
void kxActorMgr::CleanupAllMonsters() { m_monsters->removeAllObjects(); }

// The players stay, since LoadActors takes the pets for both sides from the owner player.
void kxActorMgr::CleanupAllActor() {
    CleanupAllNpcs();
    CleanupAllMonsters();
}

void kxActorMgr::EnableActor(kxActor* actor, eng::Node* layer, eng::Node*) {
    if (!actor) return;
    eng::Node* node = actor->EnableActor(layer);
    if (!node) return;
    // Rows get slightly different sizes: 1.03 for the below row, 1.02 for the middle one and 1.0
    // for the rest. The scale goes on the node that the actor returned, so an actor without one is
    // left alone.
    node->setScale(actor->IsBelowRow() ? 1.03f : actor->IsMiddleRow() ? 1.02f : 1.0f);
}

void kxActorMgr::EnableActors(eng::Node* layer, eng::Node* secondLayer) {
    for (eng::Array* actors : {m_players, m_npcs, m_monsters}) {
        // The loop walks a copy, so the list may change while an actor is being enabled without
        // upsetting the iteration.
        eng::Array* snapshot = eng::Array::createWithArray(actors);
        for (eng::Ref* r : *snapshot) EnableActor(static_cast<kxActor*>(r), layer, secondLayer);
    }
}

void kxActorMgr::DisableActors() {
    for (eng::Array* actors : {m_players, m_npcs, m_monsters}) {
        // This walks the live lists, so DisableActor must not add or remove actors.
        for (eng::Ref* r : *actors) static_cast<kxActor*>(r)->DisableActor();
    }
}

bool kxActorMgr::IsTheSameRes(int monsterId) {
    kxMonster* monster = GetMonsterByID(monsterId);
    // The monster has to be in the list still. For an unknown id the answer is false, which
    // RemoveActorResourceById takes as "not shared".
    if (!monster) return false;
    std::string resource = monster->GetResourcesName();
    for (eng::Ref* r : *m_monsters) {
        kxMonster* other = static_cast<kxMonster*>(r);
        if (other->getActorId() != monsterId && other->GetResourcesName() == resource) return true;
    }
    return false;
}

void kxActorMgr::RemoveActorResourceById(kxMonster* monster) {
    // Resources are cleared only when no other listed monster has the same resource name;
    // otherwise that one would lose what it is still using. Call this before taking the monster
    // off the list.
    if (monster && !IsTheSameRes(monster->getActorId())) monster->ClearRes();
}

void kxActorMgr::commonAnimationFinished(eng::Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

kxMonster* kxActorMgr::AddMapMonster(int monsterId, int point, int round) {
    kxMonster* monster = kxMonster::Create();
    monster->setActorId(point);
    // The actor id keeps the round while the index drops it: point 31 in round 1 has id 31 and
    // index 21.
    monster->setFightPointIndex(point - 10 * round);
    monster->setActorTid(monsterId);
    monster->setMonsterSysId(monsterId);
    placeAt(monster, point, kDirectionEnemy);
    monster->LoadMonsterLocalData();
    std::vector<int> skills;
    // Without a table record the skill list stays empty and the monster joins all the same. Skill
    // columns the skill table does not know are dropped without a report.
    if (const MonsterTable_s* record = monster->GetMonsterRecord()) {
        skills = knownSkills({record->skill1, record->skill2, record->skill3, record->skill4, record->skill5}, false);
    }
    monster->setSkills(skills);
    AddMonster(monster);
    // Returned even when AddMonster ignored it because the point was already taken.
    return monster;
}

kxMonster* kxActorMgr::AddPetActor(cvPet* pet, int point, bool ally) {
    // Callers pass the result of petAtPosition straight in, so an empty formation position ends
    // here and its fight point stays free.
    if (!pet) return nullptr;
    kxMonster* monster = kxMonster::Create();
    monster->setActorId(point);
    monster->setFightPointIndex(point);
    monster->setActorTid(pet->getPetBaseId());
    // Unlike a map monster, whose system id is its table id, a pet actor gets its fight point
    // here; the pet's table id goes into the actor tid and the pet system id.
    monster->setMonsterSysId(point);
    monster->setPetThisId(pet->getPetThisId());
    monster->setPetSysId(pet->getPetBaseId());
    if (ally) monster->setIsAllies(true);
    placeAt(monster, point, kDirectionOwn);
    monster->LoadMonsterLocalData();
    std::vector<int> ids;
    // The array must hold eng::Integer objects, as the cast is unchecked. Ids missing from the
    // skill table are reported this time, then dropped.
    for (eng::Ref* r : *pet->getPetSkills()) ids.push_back(static_cast<eng::Integer*>(r)->getValue());
    monster->setSkills(knownSkills(ids, true));
    AddMonster(monster);
    return monster;
}

void kxActorMgr::LoadActors() {
    GameWorld* world = GameWorld::GetInst();
    int round = world->getBattleRound();
    // A guide battle takes both sides from tables and the lineup, so it needs no owner player and
    // returns before one is looked up.
    if (world->IsGuide()) {
        LoadGuide(round);
        return;
    }
    kxPlayer* player = getOwnerPlayer();
    // The own side is placed in round 0 only; later rounds add just their enemies. The enemy side
    // is loaded even without a player, because map monsters do not depend on one.
    if (round == 0 && player) LoadOwnSide(player);
    LoadEnemySide(player, round);
}

void kxActorMgr::LoadMyCamp() {
    kxPlayer* player = getOwnerPlayer();
    // Round and player are checked here again, so a direct call keeps to the same rule as
    // LoadActors.
    if (GameWorld::GetInst()->getBattleRound() != 0 || !player) return;
    for (int i = FightPoint::kOwnFirst; i <= FightPoint::kOwnLast; ++i) {
        AddPetActor(petAtPosition(player->getPetsArray(), i), i, false);
    }
}

void kxActorMgr::LoadGuide(int round) {
    GameWorld* world = GameWorld::GetInst();
    CXmlReader* tables = CXmlReader::GetInstance();
    for (int i = FightPoint::kOwnFirst; i <= FightPoint::kOwnLast; ++i) {
        int monsterId = tables->GetMonsterIdFromWave(world->getEnterMapId(), kGuideWave, i);
        // Id 0 means that the wave has nobody on this point.
        if (monsterId == 0) continue;
        // Round 0 is passed whatever the real round, so the index equals the own point. In later
        // rounds the same ids come up again, and AddMonster ignores those still in the list.
        kxMonster* monster = AddMapMonster(monsterId, i, 0);
        monster->setFightPointIndex(i);
        monster->setPetThisId(i);
        // AddMapMonster has turned the monster the enemy way, so it is turned round for the own
        // side.
        monster->SetDirection(kDirectionOwn);
    }
    // Each round shifts the enemy points by 10: round 2 adds 20 to both ends of the range.
    for (int n = 10 * round + FightPoint::kEnemyFirst; n <= 10 * round + FightPoint::kEnemyLast; ++n) {
        if (kxBattleLineupPort::HasMonsterId(n)) AddMapMonster(kxBattleLineupPort::MonsterIdAt(n), n, round);
    }
}

void kxActorMgr::LoadOwnSide(kxPlayer* player) {
    GameWorld* world = GameWorld::GetInst();
    if (world->IsLC()) {
        AddPetActor(player->GetCurSelectPetForLC(), kRaidPoint, false);
    } else if (world->IsLCTeam()) {
        LoadTeamRaid(player);
    } else {
        LoadMyCamp();
    }
}

// The player's pet and the teammate's pets stand on two of the points 1 to
// 3, chosen at random. Every teammate pet gets an actor id (its fight point)
// of its own, so that all of them join the battle: the first stands on the
// second chosen point, the others on the free own points in ascending order.
void kxActorMgr::LoadTeamRaid(kxPlayer* player) {
    std::vector<int> points = {1, 2, 3};
    // Erasing one entry leaves two in ascending order. If the remainder is 1, point 2 goes and {1,
    // 3} is left: the player's pet stands on 1 and the first teammate pet on 3. The player's pet
    // therefore never gets point 3.
    points.erase(points.begin() + static_cast<long>(static_cast<unsigned long>(lrand48()) % points.size()));
    AddPetActor(player->GetCurSelectPetForLC(), points[0], false);
    std::vector<int> allyPoints = {points[1]};
    for (int n = FightPoint::kOwnFirst; n <= FightPoint::kOwnLast; ++n) {
        if (n != points[0] && n != points[1]) allyPoints.push_back(n);
    }
    // In a team raid this array holds the teammate's pets; in PVP, LoadEnemySide reads the
    // opponents from it.
    eng::Array* allies = player->getPetsEnemyArray();
    unsigned int count = allies ? allies->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        // Surplus pets are left out with one warning; placing them on a used point would only have
        // AddMonster ignore them.
        if (i >= allyPoints.size()) {
            eng::log("[WARN] team raid: %u teammate pets, only %u own fight points", count,
                     static_cast<unsigned int>(allyPoints.size()));
            break;
        }
        AddPetActor(static_cast<cvPet*>(allies->objectAtIndex(i)), allyPoints[i], true);
    }
}

// Picks the source of the enemies by mode: the battle lineup for map monsters, the player's enemy
// pets for PVP, the chapter's boss pets for the star sky. In any other mode no enemy is added.
void kxActorMgr::LoadEnemySide(kxPlayer* player, int round) {
    GameWorld* world = GameWorld::GetInst();
    for (int n = 10 * round + FightPoint::kEnemyFirst; n <= 10 * round + FightPoint::kEnemyLast; ++n) {
        if (world->ISPVE() || world->IsLC() || world->IsLCTeam()) {
            if (kxBattleLineupPort::HasMonsterId(n)) AddMapMonster(kxBattleLineupPort::MonsterIdAt(n), n, round);
        } else if (world->IsPVP()) {
            // Subtracting 20 turns a fight point into a formation position: in round 0, point 23
            // takes the pet at position 3.
            if (player) AddPetActor(petAtPosition(player->getPetsEnemyArray(), n - 20), n, false);
        } else if (world->IsSS()) {
            // Without a player or a matching chapter nothing is placed on the enemy side.
            kxSkyLv* chapter = player ? player->GetSkyLvById(kxBattleLineupPort::StarrySkyBattle()) : nullptr;
            if (chapter) AddPetActor(petAtPosition(chapter->GetBossPets(), n - 20), n, false);
        }
    }
}
