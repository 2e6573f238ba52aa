/*
 * Holds the battle's objects and steps them once per update: decisions, delivery of orders,
 * removals, monsters, flyers, and then the result. Troop maps own the actors by uid and kind,
 * while the in-battle lists, the trash, the ultimate lists and manipulator_ only point at them. An
 * actor is filled into a troop, joins the battle, may retreat and rejoin, and is deleted when
 * discarded or when its troop is emptied. Flyers and treasures live in their own lists and are
 * deleted on removal. Before an actor is deleted, ForgetActor has to clear the pointers others
 * keep to it.
 */
#include "ai/BattleEngine.h"

#include <algorithm>

#include "ai/Aerobat.h"
#include "ai/BattleHost.h"
#include "ai/Bystander.h"
#include "ai/CmdDispatcher.h"
#include "ai/FightPoint.h"
#include "ai/Command.h"
#include "ai/Loader.h"
#include "ai/LocalBattle.h"
#include "ai/Map.h"
#include "ai/Monster.h"
#include "ai/Notification.h"
#include "ai/Player.h"
#include "ai/Random.h"
#include "ai/Rect.h"
#include "ai/State.h"
#include "ai/Supplier.h"
#include "ai/SyncBattle.h"
#include "ai/cvBattleRoundMgr.h"

namespace ai {

BattleEngine::BattleEngine(int tag, int kind, Loader* loader, Notification* notification)
    : tag_(tag), kind_(kind), loader_(loader), notification_(notification) {
    // Kind 2 follows a battle decided elsewhere; any other value simulates it locally. The random
    // generator and the bystander do not exist until Initialize.
    if (kind == 2) battle_ = new SyncBattle(this);
    else battle_ = new LocalBattle(this);
    dispatcher_ = new CmdDispatcher(this);
}

BattleEngine::~BattleEngine() { DeleteEverything(); }

void BattleEngine::DeleteEverything() {
    // Flyers and treasures are announced first, so nothing outside keeps them.
    for (Aerobat* flyer : aerobats_) UpdateBattleObjectDisappearNotify(flyer);
    // These notices have to go out before notification_ is cleared below, while the objects are
    // still alive.
    for (Supplier* treasure : suppliers_) UpdateBattleObjectDisappearNotify(treasure);
    if (map_) map_->Cleanup();
    delete map_;
    map_ = nullptr;
    delete bystander_;
    bystander_ = nullptr;
    delete battle_;
    battle_ = nullptr;
    delete random_;
    random_ = nullptr;
    delete dispatcher_;
    dispatcher_ = nullptr;
    delete roundManager_;
    roundManager_ = nullptr;
    // The loader and the listener are not owned, so they are only let go. The manipulator is an
    // actor of the player troop and is deleted with it.
    loader_ = nullptr;
    notification_ = nullptr;
    manipulator_ = nullptr;
    for (Supplier* treasure : suppliers_) delete treasure;
    suppliers_.clear();
    // Flyers go before the troops because each can point at an actor as its owner.
    for (Aerobat* flyer : aerobats_) delete flyer;
    aerobats_.clear();
    for (auto* troop : {&playerTroop_, &npcTroop_, &monsterTroop_}) {
        for (auto& entry : *troop) delete entry.second;
        troop->clear();
    }
    // These lists own nothing; their pointers died with the troops and are just dropped.
    trash_.clear();
    playersInBattle_.clear();
    npcsInBattle_.clear();
    monstersInBattle_.clear();
    ultimateList_.clear();
    ultimateWaiting_.clear();
    ultimateStarted_.clear();
}

int BattleEngine::Initialize() {
    if (!loader_) return 0;
    // The loader's monsters draw from the generator as they join.
    delete random_;
    random_ = new Random(kRandomSeed);
    // A failed load answers 0 and leaves the new generator in place, but makes no new bystander.
    if (!loader_->Load(this)) return 0;
    delete bystander_;
    bystander_ = new Bystander;
    bystander_->SetEngine(this);
    return 1;
}

int BattleEngine::MountBattlefieldMapStructuralData(Map* map) {
    if (!map) return 0;
    // The engine owns the mounted map. Mounting the same one again skips the delete and only
    // initializes it anew; deleting it here would leave map_ dangling.
    if (map_ && map_ != map) {
        map_->Cleanup();
        delete map_;
    }
    map_ = map;
    map_->SetEngine(this);
    map_->Initialize();
    return 1;
}

int BattleEngine::AutoincrementId() { return ++sequence_; }

int BattleEngine::RandBetween(int a, int b) {
    // Equal bounds return without a draw, so the generator does not advance. Before Initialize the
    // answer is a as well.
    if (a == b || !random_) return a;
    return random_->Rand(a, b);
}

void BattleEngine::Update(int ms) {
    // Decisions come first, so the orders they register can be delivered by the dispatcher in the
    // same update.
    if (battle_) battle_->Update(ms);
    if (dispatcher_) dispatcher_->Update(ms);
    // Emptying the trash ahead of the monster loop keeps retired actors from being updated or
    // counted once more.
    CleanupTrashObjects();
    UpdateUltimateWaitingList(ms);
    bool ownPresent = false;
    bool enemyPresent = false;
    for (size_t i = 0; i < monstersInBattle_.size(); ++i) {
        Actor* monster = monstersInBattle_[i];
        monster->Update(ms);
        // A side counts as present while it has a monster in the list. A dead monster still counts
        // until it has been retreated, so the result waits for its die state to finish.
        if (FightPoint::IsOwnSide(monster->GetFightPointIndex())) ownPresent = true;
        else enemyPresent = true;
    }
    BattleHost::Get()->SetMapDark(ultimatePlaying_);
    for (size_t i = 0; i < aerobats_.size(); ++i) aerobats_[i]->Update(ms);
    // The enemy side is tested first, so an empty list reports 1. The result is sent again on each
    // update for as long as a side is absent.
    if (!enemyPresent) {
        UpdateBattleResultNotify(1);
    } else if (!ownPresent) {
        UpdateBattleResultNotify(0);
    }
}

std::map<int, Actor*>* BattleEngine::TroopOf(int kind) {
    switch (kind) {
        case kObjectPlayer: return &playerTroop_;
        case kObjectNpc: return &npcTroop_;
        case kObjectMonster: return &monsterTroop_;
        default: return nullptr;
    }
}

std::vector<Actor*>* BattleEngine::InBattleOf(int kind) {
    switch (kind) {
        case kObjectPlayer: return &playersInBattle_;
        case kObjectNpc: return &npcsInBattle_;
        case kObjectMonster: return &monstersInBattle_;
        default: return nullptr;
    }
}

const std::map<int, Actor*>& BattleEngine::GetTroop(int kind) const {
    // Returning a reference needs an object that outlives the call, so an unknown kind gets this
    // shared empty map.
    static const std::map<int, Actor*> kNone;
    std::map<int, Actor*>* troop = const_cast<BattleEngine*>(this)->TroopOf(kind);
    return troop ? *troop : kNone;
}

// Counts over the troop rather than the battle list, so the dead who have already been retreated
// are included.
int BattleEngine::CountDeadOnOwnSide() const {
    int dead = 0;
    for (const auto& entry : monsterTroop_) {
        const Actor* actor = entry.second;
        if (FightPoint::IsOwnSide(actor->GetFightPointIndex()) && actor->IsAlreadyDead()) ++dead;
    }
    return dead;
}

// On 1 the engine owns the actor; on 0 it stays with the caller. A uid may occur once per kind, so
// a player and a monster can share the same number.
int BattleEngine::FillActorIntoTheTroop(Actor* actor) {
    if (!actor) return 0;
    std::map<int, Actor*>* troop = TroopOf(actor->GetKind());
    if (!troop || troop->count(actor->GetUid())) return 0;
    (*troop)[actor->GetUid()] = actor;
    actor->SetEngine(this);
    return 1;
}

bool BattleEngine::IsInBattleList(const Actor* actor) const {
    std::vector<Actor*>* list = const_cast<BattleEngine*>(this)->InBattleOf(actor->GetKind());
    return list && std::find(list->begin(), list->end(), actor) != list->end();
}

int BattleEngine::ReserveSoldierToJoinTheBattle(int uid, int kind) {
    Actor* actor = FindActorFromTroopByUid(uid, kind);
    if (!actor || IsInBattleList(actor)) return 0;
    actor->Initialize();
    // InBattleOf cannot be null here, since the actor was found in a troop of this kind. The actor
    // is initialized and listed before the notice, so a listener finds it in the battle.
    InBattleOf(kind)->push_back(actor);
    UpdateBattleObjectAppearNotify(actor);
    return 1;
}

int BattleEngine::ReserveSoldierToJoinTheBattle(Actor* actor) {
    // Comparing pointers rejects a stranger that merely shares uid and kind with a troop member.
    if (!actor || FindActorFromTroopByUid(actor->GetUid(), actor->GetKind()) != actor) return 0;
    return ReserveSoldierToJoinTheBattle(actor->GetUid(), actor->GetKind());
}

int BattleEngine::RetreatSoldierFromTheBattlefield(int uid, int kind) {
    Actor* actor = FindActorFromTroopByUid(uid, kind);
    if (!actor || !IsInBattleList(actor)) return 0;
    // Retreating cleans the actor up but does not delete it: it stays in its troop, can still be
    // found by uid and may join again.
    actor->Cleanup();
    std::vector<Actor*>* list = InBattleOf(kind);
    list->erase(std::find(list->begin(), list->end(), actor));
    UpdateBattleObjectDisappearNotify(actor);
    return 1;
}

int BattleEngine::RetreatSoldierFromTheBattlefield(Actor* actor) {
    if (!actor || FindActorFromTroopByUid(actor->GetUid(), actor->GetKind()) != actor) return 0;
    return RetreatSoldierFromTheBattlefield(actor->GetUid(), actor->GetKind());
}

int BattleEngine::DiscardActorOutOfTheTroop(int uid, int kind) {
    Actor* actor = FindActorFromTroopByUid(uid, kind);
    if (!actor) return 0;
    if (IsInBattleList(actor)) {
        actor->Cleanup();
        std::vector<Actor*>* list = InBattleOf(kind);
        list->erase(std::find(list->begin(), list->end(), actor));
    }
    // This has to come before the delete, because the comparison reads the actor's uid and kind.
    if (kind == kObjectPlayer && IsBattlefieldManipulator(actor)) manipulator_ = nullptr;
    // The actor leaves the troop first, so ForgetActor no longer visits it, and is deleted only
    // after all other references are gone.
    TroopOf(kind)->erase(uid);
    ForgetActor(actor);
    delete actor;
    return 1;
}

int BattleEngine::DiscardActorOutOfTheTroop(Actor* actor) {
    if (!actor || FindActorFromTroopByUid(actor->GetUid(), actor->GetKind()) != actor) return 0;
    return DiscardActorOutOfTheTroop(actor->GetUid(), actor->GetKind());
}

Actor* BattleEngine::FindActorFromTroopByUid(int uid, int kind) const {
    const std::map<int, Actor*>& troop = GetTroop(kind);
    auto it = troop.find(uid);
    return it == troop.end() ? nullptr : it->second;
}

Monster* BattleEngine::FindActorFromPetThisId(int petThisId) const {
    Monster* found = nullptr;
    for (const auto& entry : monsterTroop_) {
        Monster* monster = dynamic_cast<Monster*>(entry.second);
        // The search runs to the end, so if several monsters share the id, the one with the
        // highest uid wins, as the map is ordered by uid.
        if (monster && monster->GetPetThisId() == petThisId) found = monster;
    }
    return found;
}

bool BattleEngine::IsAvailableSoldier(const Actor* actor) const {
    if (!actor) return false;
    int kind = actor->GetKind();
    if (kind != kObjectPlayer && kind != kObjectNpc && kind != kObjectMonster) return false;
    return IsInBattleList(actor);
}

bool BattleEngine::IsHaveEnemy() const {
    for (const Actor* monster : monstersInBattle_) {
        if (FightPoint::IsEnemySide(monster->GetFightPointIndex())) return true;
    }
    return false;
}

bool BattleEngine::IsJump() const {
    for (const Actor* monster : monstersInBattle_) {
        // One monster closer than 300 is enough: 299 answers true, exactly 300 does not.
        if (monster->get_dis_between_end_point() < 300) return true;
    }
    return false;
}

int BattleEngine::RemoveFightingSoldier() {
    std::map<int, Actor*> troop;
    // The swap empties monsterTroop_ first. ForgetActor walks the troops and reads each member's
    // target, so it would otherwise touch monsters deleted in earlier passes of this loop.
    troop.swap(monsterTroop_);
    monstersInBattle_.clear();
    for (auto& entry : troop) {
        ForgetActor(entry.second);
        delete entry.second;
    }
    return 1;
}

// Must run while the actor still exists but is about to be deleted. It clears the actor from the
// trash and the ultimate lists, resets the targets of troop members aiming at it and destroys the
// flyers it owns.
void BattleEngine::ForgetActor(Actor* actor) {
    trash_.erase(std::remove(trash_.begin(), trash_.end(), static_cast<Object*>(actor)), trash_.end());
    for (auto* list : {&ultimateList_, &ultimateWaiting_, &ultimateStarted_}) {
        list->erase(std::remove(list->begin(), list->end(), actor), list->end());
    }
    for (auto* troop : {&playerTroop_, &npcTroop_, &monsterTroop_}) {
        for (auto& entry : *troop) {
            if (entry.second->GetCurrentTarget() == actor) entry.second->SetCurrentTarget(nullptr);
        }
    }
    // Iterates over a copy, since destroying a flyer erases it from aerobats_ and would invalidate
    // the loop's iterators.
    std::vector<Aerobat*> flyers = aerobats_;
    for (Aerobat* flyer : flyers) {
        if (flyer->GetOwner() == actor) DestroyAerobatFromTheTravelRoute(flyer);
    }
}

void BattleEngine::MoveObjectToTrash(Object* object) {
    if (object) trash_.push_back(object);
}

int BattleEngine::CleanupTrashObjects() {
    std::vector<Object*> trash;
    // Taking the list over first means that anything trashed during the cleanup waits for the next
    // update instead of changing the list being walked.
    trash.swap(trash_);
    // Flyers and treasures in here may already be deleted, so entries are only compared by
    // address; this has to happen before GetKind reads the object.
    std::vector<Object*> done;
    for (Object* object : trash) {
        // An object listed twice is taken off once.
        if (std::find(done.begin(), done.end(), object) != done.end()) continue;
        done.push_back(object);
        switch (object->GetKind()) {
            case kObjectPlayer:
            case kObjectNpc:
            case kObjectMonster:
                // Actors are only retreated and stay in their troop, whereas flyers and treasures
                // below are deleted.
                RetreatSoldierFromTheBattlefield(static_cast<Actor*>(object));
                break;
            case kObjectAerobat:
                DestroyAerobatFromTheTravelRoute(static_cast<Aerobat*>(object));
                break;
            case kObjectSupplier:
                DestroyTreasureFromTheBattleGround(static_cast<Supplier*>(object));
                break;
            default:
                break;
        }
    }
    return 1;
}

void BattleEngine::DestroyAerobatFromTheTravelRoute(Aerobat* flyer) {
    auto it = std::find(aerobats_.begin(), aerobats_.end(), flyer);
    if (it == aerobats_.end()) return;
    // The listener gets a live object, as cleanup and deletion follow. The iterator is held across
    // both calls, so neither may change aerobats_. A flyer not in the list is ignored without
    // being read.
    UpdateBattleObjectDisappearNotify(flyer);
    flyer->Cleanup();
    aerobats_.erase(it);
    delete flyer;
}

void BattleEngine::DestroyTreasureFromTheBattleGround(Supplier* treasure) {
    auto it = std::find(suppliers_.begin(), suppliers_.end(), treasure);
    if (it == suppliers_.end()) return;
    UpdateBattleObjectDisappearNotify(treasure);
    treasure->Cleanup();
    suppliers_.erase(it);
    delete treasure;
}

// The engine takes ownership of the flyer, so the same one must not be launched twice: each entry
// is deleted separately. The engine is set before firing begins.
int BattleEngine::NewRoundOfAerobatToLaunch(Aerobat* flyer) {
    if (!flyer) return 0;
    flyer->SetEngine(this);
    flyer->BeganFiring();
    aerobats_.push_back(flyer);
    return 1;
}

int BattleEngine::LostRandomTreasureOnBattleGround(const Supplier* prototype) {
    if (!prototype) return 0;
    // The battle gets its own clone and the prototype stays with the caller. The appear notice
    // goes out before the clone is listed, so a lookup by sequence key does not find it yet at
    // that point.
    Supplier* treasure = static_cast<Supplier*>(prototype->Clone());
    treasure->SetEngine(this);
    treasure->Initialize();
    UpdateBattleObjectAppearNotify(treasure);
    suppliers_.push_back(treasure);
    return 1;
}

Supplier* BattleEngine::FindSupplierFromStorehouseBySequenceKey(int key) const {
    for (Supplier* treasure : suppliers_) {
        if (treasure->GetSequenceKey() == key) return treasure;
    }
    return nullptr;
}

void BattleEngine::RemoveMonsterAerobats(Monster* monster) {
    // Only a monster in the ultimate list has its flyers ended, and those of ultimate skills are
    // spared. A flyer whose skill has no record counts as ordinary. Flights are ended rather than
    // erased here, which keeps this loop over aerobats_ valid.
    if (!monster || !IsUltimateSkillList(monster)) return;
    BattleHost* host = BattleHost::Get();
    for (Aerobat* flyer : aerobats_) {
        if (flyer->GetOwner() != monster) continue;
        const SkillRecord* record = host->GetSkillMapTable(flyer->GetSkillId());
        if (!record || record->type != kSkillUltimate) flyer->EndOfTheFlight();
    }
}

int BattleEngine::DeraignBattlefieldLeadingActor(Player* player) {
    if (!player || FindActorFromTroopByUid(player->GetUid(), player->GetKind())) return 0;
    if (!FillActorIntoTheTroop(player)) return 0;
    if (!ReserveSoldierToJoinTheBattle(player)) {
        // By now the troop owns the player, so undoing the fill also deletes it. After a refusal
        // by the earlier checks the player still exists.
        DiscardActorOutOfTheTroop(player);
        return 0;
    }
    manipulator_ = player;
    return 1;
}

bool BattleEngine::IsBattlefieldManipulator(const Actor* actor) const {
    // Identity here means equal uid and kind, not the same pointer.
    return manipulator_ && actor && actor->GetUid() == manipulator_->GetUid() && actor->GetKind() == manipulator_->GetKind();
}

void BattleEngine::TheManipulatorDoMovedOnAnOrder(int x, int y) {
    Actor* m = manipulator_;
    if (!m || m->IsAlreadyDead() || m->CheckCurrentState(kStateDodge) || m->IsSpasticityState()) return;
    // A running attack blocks walking unless it is freely movable; AskSoldierDoMove then redirects
    // that attack instead of ordering a walk.
    if (m->IsOngoingActiveSkillsAttack() && !m->IsOngoingFreeMovableSkillsAttack()) return;
    battle_->AskSoldierDoMove(m, Point(static_cast<float>(x), static_cast<float>(y)));
}

void BattleEngine::TheManipulatorDoDodgeOnAnOrder(int x, int y) {
    Player* m = dynamic_cast<Player*>(manipulator_);
    if (!m || m->IsAlreadyDead() || m->CheckCurrentState(kStateDodge) || m->IsSpasticityState()) return;
    // Stricter than moving: a freely movable attack blocks a dodge too.
    if (m->IsOngoingActiveSkillsAttack()) return;
    battle_->AskPlayerDoDodge(m, Point(static_cast<float>(x), static_cast<float>(y)));
}

int BattleEngine::TheManipulatorCastSpellOnAnOrder(int skillId) {
    if (!manipulator_ || manipulator_->IsAlreadyDead()) return 0;
    return battle_->AskSoldierDoCastSpell(manipulator_, skillId);
}

void BattleEngine::TheManipulatorEnterNextRound() {
    if (loader_) loader_->LoadBattleNext(this);
}

// This and the other notices are dropped silently when there is no listener, as after
// DeleteEverything.
void BattleEngine::UpdateActorDirectionNotify(int uid, int kind, const Point& direction) {
    if (notification_) notification_->UpdateActorDirectionNotify(uid, kind, direction);
}

void BattleEngine::UpdateActorStateNotify(int uid, int kind, State* state, bool transient) {
    if (notification_) notification_->UpdateActorStateNotify(uid, kind, state, transient);
}

void BattleEngine::AlertMessageNotify(int level, const char* text) {
    if (notification_) notification_->AlertMessageNotify(level, text);
}

void BattleEngine::UpdateBattleResultNotify(int result) {
    if (notification_) notification_->UpdateBattleResultNotify(result);
}

void BattleEngine::UpdateBattleObjectAppearNotify(Object* object) {
    if (notification_) notification_->UpdateBattleObjectAppearNotify(object);
}

void BattleEngine::UpdateBattleObjectDisappearNotify(Object* object) {
    if (notification_) notification_->UpdateBattleObjectDisappearNotify(object);
}

void BattleEngine::TransferToNextTollGate() {
    if (notification_) notification_->TransferToNextTollGate();
}

int BattleEngine::RegisterBattleCommand(const Command& command) {
    return dispatcher_ ? dispatcher_->Register(command) : 0;
}

bool BattleEngine::IsTheIntersectingRectangleOfTheMapObstacleBlocked(const Rect& rect) const {
    // Without a map nothing counts as blocked.
    return map_ && map_->IsIntersectingRectangleOfObstacleBlocked(rect);
}

int BattleEngine::GetRoundTag() const { return roundManager_ ? roundManager_->GetRoundTag() : 0; }

void BattleEngine::SetRoundManager(cvBattleRoundMgr* manager) {
    // The engine owns the manager. Setting the current one again has to return early, or it would
    // be deleted and then kept.
    if (manager == roundManager_) return;
    delete roundManager_;
    roundManager_ = manager;
}

}  // namespace ai
