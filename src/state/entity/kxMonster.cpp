/*
 * Builds a battle creature from a server message, answers its properties from table records and
 * shows it on a layer with a health bar. The monster record supplies the resource name first, with
 * the pet record as fallback. Pet health is passed on to the own player's pet, found anew by id on
 * each call, so nothing happens when there is no player or no such pet.
 */
#include "state/entity/kxMonster.h"

#include "base/table/CXmlReader.h"
#include "base/table/MonsterTable_s.h"
#include "base/table/PetTable_s.h"
#include "engine/ArmatureDataManager.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxHealthBar.h"
#include "state/entity/kxOwnerPlayerPort.h"
#include "state/entity/kxPlayer.h"
#include "svcommon/protos/playing_in_world_info.pb.h"

namespace {

cvPet* ownPet(int petThisId) {
    kxPlayer* player = kxOwnerPlayerPort::OwnerPlayer();
    return player ? player->GetPetById(petThisId) : nullptr;
}

}  // namespace

kxMonster* kxMonster::Create() {
    kxMonster* m = new kxMonster;
    if (!m->init()) {
        // Deleted directly, since the object has not yet been handed to the autorelease pool.
        delete m;
        return nullptr;
    }
    m->autorelease();
    return m;
}

kxMonster::kxMonster() { m_actorType = kBattleCreature; }

eng::Node* kxMonster::EnableActor(eng::Node* layer) {
    eng::Node* handle = BuildHandleAndSprite(layer);
    // The bar hangs on the handle, so without one no bar is made.
    if (!handle) return nullptr;
    kxHealthBar* bar = new kxHealthBar(handle);
    bar->SetPosition(GetHeadPosition());
    setHealthBar(bar);
    // Gives up the reference that new created, leaving the bar to the actor; this must come after
    // setHealthBar.
    bar->release();
    return handle;
}

bool kxMonster::LoadMonsterLocalData() {
    CXmlReader* tables = CXmlReader::GetInstance();
    m_monsterRecord = tables->GetMonsterTable(m_monsterSysId);
    m_petRecord = tables->GetPetTable(m_petSysId);
    // Only the monster record decides the result; the pet record may be null either way.
    return m_monsterRecord != nullptr;
}

std::string kxMonster::GetResourcesName() const {
    if (m_monsterRecord) return m_monsterRecord->resource;
    if (m_petRecord) return m_petRecord->resource;
    return std::string();
}

void kxMonster::ClearRes() {
    eng::ArmatureDataManager::getInstance()->removeArmatureFileInfo("img/monster/action/" + GetResourcesName() +
                                                                    ".ExportJson");
}

int kxMonster::GetProperty(ENTITY_PROPERTY property) {
    int id = static_cast<int>(property);
    if (id == 6) return 250;
    if (id == 2 || id == 4 || (id >= 7 && id <= 21)) return 0;
    // Ids 0, 1, 3, 5 and those above 29 go to the base class; 22 to 29 read the table below.
    if (id < 22 || id > 29) return kxActor::GetProperty(property);
    const MonsterTable_s* r = m_monsterRecord;
    if (!r) return 0;
    // The order of this array is the mapping from id to column: id 22 reads hp and id 24 reads
    // values[2], ngqd. A new column must keep the positions and the range test above in step.
    const int values[] = {r->hp, r->wgqd, r->ngqd, r->wfhj, r->nfkx, r->wgbj, r->ngbj, r->interval_time};
    return values[id - 22];
}

void kxMonster::FromBasicMessage(const solvane::Monster& message) {
    m_actorId = message.id();
    m_actorTid = message.monster_type_id();
    m_level = message.monster_level();
    m_aiId = message.monster_ai();
    m_forceDead = message.force_dead();
    m_wave = message.monster_wave();
    m_criticalDamage = message.critical_damage();
    m_antiKnockback = message.anti_knockback();
    m_isBoss = message.is_boss();
    const solvane::ExtraProperty& extra = message.extra_property();
    // Values are matched by position, so this order must follow that of kxExtraProperty.
    m_extraProperty = kxExtraProperty{extra.health(), extra.physical_damage(), extra.mana_damage(),
                                      extra.armor(),  extra.mana_resistence(), extra.hit(),
                                      extra.dodge(),  extra.critical(),        extra.anti_critical()};
    m_skills.assign(message.skills().begin(), message.skills().end());
    SetHandleNodePosition(eng::Point(message.start_location().x(), message.start_location().y()));
    SetDirection(static_cast<actorDir_t>(message.direction()));
    LoadMonsterLocalData();
}

void kxMonster::SetPetHealth(int health) {
    if (cvPet* pet = ownPet(m_petThisId)) pet->setResidualHealth(health);
}

void kxMonster::GetPetHealth() {
    if (cvPet* pet = ownPet(m_petThisId)) (void)pet->getResidualHealth();
}

void kxMonster::SetHealthBar(float fraction) {
    if (!m_healthBar) return;
    m_healthBar->SetBarLength(fraction);
    // A dying creature's bar is hidden whatever the fraction, and later calls here do not show it
    // again.
    if (m_state == kStateDying) m_healthBar->IsVisible(false);
}
