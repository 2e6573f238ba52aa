/*
 * Runs a battle creature from its creation to its health display. The two table ids must be set
 * before LoadMonsterLocalData, whose records then supply the resource name. EnableActor must come
 * before SetHealthBar has an effect, since it builds the bar.
 */
#include "core/entity/kxMonster.h"

#include "core/entity/kxHealthBar.h"
#include "core/table/CXmlReader.h"
#include "core/table/MonsterTable_s.h"
#include "core/table/PetTable_s.h"
#include "core/utils/PlaceholderCalls.h"

namespace {
constexpr actorType_t kBattleCreature = 2;
}

kxMonster* kxMonster::Create() {
    kxMonster* m = new kxMonster;
    if (!m->init()) {
        delete m;
        return nullptr;
    }
    m->autorelease();
    return m;
}

kxMonster::kxMonster() { m_actorType = kBattleCreature; }

eng::Node* kxMonster::EnableActor(eng::Node* layer) {
    eng::Node* handle = BuildHandleAndSprite(layer);
    // An actor that already has a handle node stops here and so never gets a second bar.
    if (!handle) return nullptr;
    kxHealthBar* bar = new kxHealthBar(handle);
    bar->SetPosition(GetHeadPosition());
    setHealthBar(bar);
    // Drops the reference that came with new; the actor keeps the bar through setHealthBar.
    bar->release();
    return handle;
}

bool kxMonster::LoadMonsterLocalData() {
    CXmlReader* tables = CXmlReader::GetInstance();
    m_monsterRecord = tables->GetMonsterTable(m_monsterSysId);
    m_petRecord = tables->GetPetTable(m_petSysId);
    // A missing pet record does not count as a failure, only a missing monster record does.
    return m_monsterRecord != nullptr;
}

std::string kxMonster::GetResourcesName() const {
    // The monster record wins when both were found.
    if (m_monsterRecord) return m_monsterRecord->resource;
    if (m_petRecord) return m_petRecord->resource;
    return std::string();
}

// The armature data cache is not part of the engine yet.
void kxMonster::ClearRes() { RecordPlaceholderCall("kxMonster::ClearRes"); }

void kxMonster::SetHealthBar(float fraction) {
    if (!m_healthBar) return;
    m_healthBar->SetBarLength(fraction);
    // The state is read only here, so it must be set to dying before this call for the bar to
    // vanish.
    if (m_state == kStateDying) m_healthBar->IsVisible(false);
}
