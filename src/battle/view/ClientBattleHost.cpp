/*
 * Connects the battle engine to the client by passing each engine call on to the object that holds
 * the value or the picture. Two objects register during static initialisation, one for the engine
 * and one for the sprites' port. The map and the sprites are looked up afresh on each call, so a
 * call made without a battle map or a matching sprite has no effect. The one state kept here is
 * the cache of converted skill records.
 */
#include "battle/view/ClientBattleHost.h"

#include "base/table/CXmlReader.h"
#include "battle/buffs/cvBuffController.h"
#include "battle/view/EffMgr.h"
#include "battle/view/EffObject.h"
#include "battle/view/kxEffectPlayer.h"
#include "battle/view/kxGameMap.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "flow/GameWorld.h"
#include "state/entity/kxActor.h"
#include "state/entity/kxBattleSpritePort.h"
#include "state/mgr/AudioManager.h"
#include "state/mgr/kxActorMgr.h"

namespace {

// What the battle sprites ask of the layers above them. Registered at static
// initialisation; removed when it goes.
class SpriteServices : public kxBattleSpritePort {
public:
    SpriteServices() { kxBattleSpritePort::Register(this); }
    ~SpriteServices() override {
        if (kxBattleSpritePort::Get() == this) kxBattleSpritePort::Register(nullptr);
    }

    void PlayEffect(int soundId) override { AudioManager::GetInstance()->PlayEffect(static_cast<unsigned>(soundId)); }
    bool RunFullScreenGroundGX(kxActor* actor, int kind) override {
        return kxEffectPlayer::GetInstance()->RunFullScreenGroundGX(actor, kind);
    }
};

// The comma expression makes the registration part of an initialiser, so it runs with static
// initialisation. Instance builds the host on first use, so it exists by then.
const bool kRegistered = (ai::BattleHost::Register(ClientBattleHost::Instance()), true);
SpriteServices g_spriteServices;

// The sprite of a battle object, or null.
kxActor* spriteOf(int uid, int kind) {
    // HasInst is tested first, so a lookup without an actor manager gives null and does not reach
    // GetInst.
    return kxActorMgr::HasInst() ? kxActorMgr::GetInst()->GetActorByID(uid, kind) : nullptr;
}

}  // namespace

ClientBattleHost* ClientBattleHost::Instance() {
    // Created on first use and never deleted, so the registered pointer stays valid until the
    // process ends.
    static ClientBattleHost* instance = new ClientBattleHost;
    return instance;
}

int ClientBattleHost::GetBattleMode() { return GameWorld::GetInst()->getBattleMode(); }

int ClientBattleHost::GetBattleRound() { return GameWorld::GetInst()->getBattleRound(); }

bool ClientBattleHost::GetBattlePause() { return GameWorld::GetInst()->getBattlePause(); }

int ClientBattleHost::GetFrameWidth() { return GameWorld::GetInst()->getFrameWidth(); }

int ClientBattleHost::GetTotalAnger() { return GameWorld::g_battelTotalAnger; }

void ClientBattleHost::SetTotalAnger(int anger) { GameWorld::g_battelTotalAnger = anger; }

void ClientBattleHost::SetMapDark(bool on) {
    if (kxGameMap* map = kxGameMap::GetCurrGameMap()) map->SetMapDark(on);
}

void ClientBattleHost::refreshBattleMain() {
    if (kxGameMap* map = kxGameMap::GetCurrGameMap()) map->refreshBattleMain();
}

void ClientBattleHost::ShowBiShaPreAni(int petThisId) {
    if (kxGameMap* map = kxGameMap::GetCurrGameMap()) map->ShowBiShaPreAni(petThisId);
}

bool ClientBattleHost::getIsDuringUltAni() {
    kxGameMap* map = kxGameMap::GetCurrGameMap();
    return map && map->getIsDuringUltAni();
}

void ClientBattleHost::UseBiShaJi(int petThisId) {
    if (kxGameMap* map = kxGameMap::GetCurrGameMap()) map->UseBiShaJi(petThisId);
}

void ClientBattleHost::UpdateBattleMainUltimateOrderLine(int ms) {
    if (kxGameMap* map = kxGameMap::GetCurrGameMap()) map->UpdateBattleMainUltimateOrderLine(ms);
}

void ClientBattleHost::ComboUpdate() {
    if (kxGameMap* map = kxGameMap::GetCurrGameMap()) map->ComboUpdate();
}

void ClientBattleHost::SetUltimateSkillHitCount(float damage, float bonus) {
    if (kxGameMap* map = kxGameMap::GetCurrGameMap()) map->SetUltimateSkillHitCount(damage, bonus);
}

void ClientBattleHost::ShowDialog(int step) {
    if (kxGameMap* map = kxGameMap::GetCurrGameMap()) map->ShowDialog(step);
}

void ClientBattleHost::PauseAllAnimations(int uid, int kind) {
    if (kxActor* sprite = spriteOf(uid, kind)) sprite->PauseAllAnimations();
}

void ClientBattleHost::ResumeAllAnimations(int uid, int kind) {
    if (kxActor* sprite = spriteOf(uid, kind)) sprite->ResumeAllAnimations();
}

void ClientBattleHost::SetDark(int uid, int kind) {
    if (kxActor* sprite = spriteOf(uid, kind)) sprite->SetDark();
}

void ClientBattleHost::SetUnDark(int uid, int kind) {
    if (kxActor* sprite = spriteOf(uid, kind)) sprite->SetUnDark();
}

// Each call builds a new controller; this class keeps no pointer to it and does not delete it.
ai::BuffController* ClientBattleHost::CreateBuffController(ai::Actor* actor) { return new cvBuffController(actor); }

ai::FlyerEffect* ClientBattleHost::GetEffByType(int type) { return EffMgr::GetEffByType(type); }

// Converts a table record once and then serves the copy. For example, the first call for id 7
// fills mSkills[7] and returns the record's address; the next call finds the same table pointer
// and returns the same address. Callers must not rely on the pointer after the table changes,
// since the entry may then be overwritten or erased.
const ai::SkillRecord* ClientBattleHost::GetSkillMapTable(int id) {
    const SkillTable_s* table = CXmlReader::GetInstance()->GetSkillMapTable(id);
    if (!table) {
        mSkills.erase(id);
        return nullptr;
    }
    auto it = mSkills.find(id);
    // The address of the table record is compared, not its contents; a different address makes the
    // copy be taken again.
    if (it != mSkills.end() && it->second.first == table) return &it->second.second;
    ai::SkillRecord record;
    record.id = table->id;
    record.name = table->name;
    record.level = table->level;
    record.type = table->type;
    record.target = table->target;
    record.mode = table->mode;
    record.harm = table->harm;
    record.state = table->state;
    record.state_own = table->state_own;
    record.state_mode = table->state_mode;
    record.passive_skill_activated_condition = table->passive_skill_activated_condition;
    record.cooltime = table->cooltime;
    record.ani = table->ani;
    record.case_type = table->case_type;
    record.action = table->action;
    record.ratio = table->ratio;
    auto& entry = mSkills[id];
    // Assigns in place; std::map leaves its other nodes where they are, so pointers to records of
    // other ids stay valid.
    entry = std::make_pair(table, record);
    return &entry.second;
}

void ClientBattleHost::ShowMessageBox(const std::string& text, const std::string& title) { eng::MessageBox(text, title); }

void ClientBattleHost::Log(const std::string& text) { eng::log("[INFO] %s", text.c_str()); }
