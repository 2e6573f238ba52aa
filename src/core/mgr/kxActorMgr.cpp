/*
 * Keeps the players and the monsters of the client in two arrays, searched from the front by actor
 * id. Each Add call looks for the id first and ignores a null or an id already present, and adding
 * a player of type 4 also records its id as the own player's.
 */
#include "core/mgr/kxActorMgr.h"

#include "core/entity/kxMonster.h"
#include "core/entity/kxPlayer.h"
#include "core/utils/PlaceholderCalls.h"
#include "engine/Array.h"

namespace {
kxActorMgr* g_manager = nullptr;

// The cast is unchecked, so an array searched here must hold actors of type T alone.
template <class T>
T* findById(eng::Array* actors, int id) {
    for (eng::Ref* r : *actors) {
        T* actor = static_cast<T*>(r);
        if (actor->getActorId() == id) return actor;
    }
    return nullptr;
}
}  // namespace

kxActorMgr* kxActorMgr::GetInst() {
    if (!g_manager) g_manager = new kxActorMgr;
    return g_manager;
}

void kxActorMgr::DeleteInst() {
    kxActorMgr* m = g_manager;
    // Cleared before the release, so HasInst already answers false if the destructor runs.
    g_manager = nullptr;
    if (m) m->release();
}

bool kxActorMgr::HasInst() { return g_manager != nullptr; }

kxActorMgr::kxActorMgr() : m_players(eng::Array::create()), m_monsters(eng::Array::create()) {
    m_players->retain();
    m_monsters->retain();
}

kxActorMgr::~kxActorMgr() {
    m_players->release();
    m_monsters->release();
}

kxPlayer* kxActorMgr::getOwnerPlayer() { return findById<kxPlayer>(m_players, m_ownPlayerId); }

void kxActorMgr::AddPlayer(kxPlayer* player) {
    if (!player || findById<kxPlayer>(m_players, player->getActorId())) return;
    m_players->addObject(player);
    if (player->getActorType() == 4) m_ownPlayerId = player->getActorId();
}

void kxActorMgr::AddMonster(kxMonster* monster) {
    if (!monster || findById<kxMonster>(m_monsters, monster->getActorId())) return;
    m_monsters->addObject(monster);
}

kxMonster* kxActorMgr::GetMonsterByID(int id) { return findById<kxMonster>(m_monsters, id); }

void kxActorMgr::LoadActors() { RecordPlaceholderCall("kxActorMgr::LoadActors"); }

// The own player id is kept, so getOwnerPlayer answers null until a player with that id is added
// again.
void kxActorMgr::CleanupAllPlayers() {
    RecordPlaceholderCall("kxActorMgr::CleanupAllPlayers");
    m_players->removeAllObjects();
}

void kxActorMgr::CleanupAllMonsters() {
    RecordPlaceholderCall("kxActorMgr::CleanupAllMonsters");
    m_monsters->removeAllObjects();
}
