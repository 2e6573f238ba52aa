// The player's collections: pets, opponent pets, role skills, other players,
// the arena log, stocks, merchant goods, draw, constellation and chapter
// records, friends, and the id sets the battle map preloads.
#include <algorithm>
#include <cstdint>

#include "base/table/CXmlReader.h"
#include "engine/Array.h"
#include "state/entity/MysteriousManInfo.h"
#include "state/entity/PvpleLog.h"
#include "state/entity/StockInfo.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvEquipItem.h"
#include "state/entity/cvGoodsItem.h"
#include "state/entity/cvPet.h"
#include "state/entity/cvRoleCache.h"
#include "state/entity/kxLottery.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxScreenRefreshPort.h"
#include "state/entity/kxSkill.h"
#include "state/entity/kxSkyLv.h"
#include "state/entity/kxStarrySky.h"

namespace {

constexpr unsigned int kRecordCapacity = 10;

// The first element of the array (which may be null) that `match` accepts.
template <class T, class Match>
T* findIn(const eng::Array* array, Match match) {
    if (!array) return nullptr;
    for (eng::Ref* r : *array) {
        T* element = static_cast<T*>(r);
        if (match(element)) return element;
    }
    return nullptr;
}

template <class T, class Match>
bool removeFirst(eng::Array* array, Match match) {
    T* element = findIn<T>(array, match);
    if (!element) return false;
    array->removeObject(element);
    return true;
}

bool placed(const cvPet* pet) { return pet->GetPetProperty(PET_ATTR_PROPERTY_WZ) > 0; }

const TradeMarketTable_s* tradeRecordOf(const StockInfo* stock) {
    return CXmlReader::GetInstance()->GetTradeMarketTable(stock->getItemId());
}

// The first stock trading an item of that table id.
StockInfo* stockOfItem(const eng::Array* stocks, int itemId) {
    return findIn<StockInfo>(stocks, [itemId](const StockInfo* s) { return s->getSysId() == itemId; });
}

// Inserts the base id of every pet of the array placed in the formation.
void insertPlacedBaseIds(const eng::Array* pets, std::set<int>& ids) {
    if (!pets) return;
    for (eng::Ref* r : *pets) {
        cvPet* pet = static_cast<cvPet*>(r);
        if (placed(pet)) ids.insert(pet->getPetBaseId());
    }
}

}  // namespace

eng::Array* kxPlayer::CreatedArray(eng::Array*& slot, unsigned int capacity) {
    if (!slot) eng::assignRetained(slot, eng::Array::createWithCapacity(capacity));
    return slot;
}

bool kxPlayer::AddPet(cvPet* pet) {
    if (!pet) return false;
    CreatedArray(m_petsArray, kRecordCapacity)->addObject(pet);
    return true;
}

void kxPlayer::CleanupPetList() {
    if (m_petsArray) m_petsArray->removeAllObjects();
}

const std::unordered_map<int, cvPet*>& kxPlayer::PetIndex() const {
    if (m_petIndexedArray != m_petsArray || m_petIndexedRevision != m_petsArray->revision()) {
        m_petIndex.clear();
        m_petIndex.reserve(m_petsArray->count());
        // emplace keeps the first pet of an id.
        for (eng::Ref* r : *m_petsArray) {
            cvPet* pet = static_cast<cvPet*>(r);
            m_petIndex.emplace(pet->getPetThisId(), pet);
        }
        m_petIndexedArray = m_petsArray;
        m_petIndexedRevision = m_petsArray->revision();
    }
    return m_petIndex;
}

cvPet* kxPlayer::GetPetById(int petId) const {
    if (!m_petsArray) return nullptr;
    auto found = PetIndex().find(petId);
    if (found == m_petIndex.end()) return nullptr;
    if (found->second->getPetThisId() == petId) return found->second;
    // A held pet's id was changed behind the index: read the array again.
    m_petIndexedArray = nullptr;
    found = PetIndex().find(petId);
    return found == m_petIndex.end() ? nullptr : found->second;
}

bool kxPlayer::RemovePetById(int petId) {
    cvPet* pet = GetPetById(petId);
    if (!pet) return false;
    // The pet's first place in the array is the first place of its id.
    m_petsArray->removeObject(pet);
    return true;
}

int kxPlayer::GetPetCount() const { return m_petsArray ? static_cast<int>(m_petsArray->count()) : 0; }

void kxPlayer::ClearAllSelectedPet() {
    if (!m_petsArray) return;
    for (eng::Ref* r : *m_petsArray) static_cast<cvPet*>(r)->UnSelected();
}

int kxPlayer::GetFormationPetsCount() const {
    if (!m_petsArray) return 0;
    return static_cast<int>(std::count_if(m_petsArray->begin(), m_petsArray->end(),
                                          [](eng::Ref* r) { return placed(static_cast<cvPet*>(r)); }));
}

void kxPlayer::UpdatePetMainwin() { kxScreenRefreshPort::RefreshOpen(kxScreenRefreshPort::Refresh::CardInfo); }

bool kxPlayer::UpdatePet(cvPet* pet) {
    if (!pet) return false;
    pet->retain();
    RemovePetById(pet->getPetThisId());
    AddPet(pet);
    pet->release();
    return true;
}

void kxPlayer::ApplyPetUpdate(const std::vector<cvPet*>& fresh, const std::vector<int>& removed) {
    eng::Array* pets = CreatedArray(m_petsArray, kRecordCapacity);
    const size_t held = pets->count();
    // Every pet in order of arrival, the held ones first; a step takes the
    // first remaining pet of an id from a chain of that id's places, so that
    // it costs the same however many pets there are.
    std::vector<cvPet*> order;
    order.reserve(held + fresh.size());
    constexpr size_t kNone = SIZE_MAX;
    std::vector<size_t> next(held + fresh.size(), kNone);  // the next place of the same id
    std::vector<bool> gone(held + fresh.size(), false);
    struct Chain {
        size_t first;  // kNone when no pet of the id remains
        size_t last;
    };
    std::unordered_map<int, Chain> chains;
    chains.reserve(held + fresh.size());
    const auto append = [&](cvPet* pet) {
        const size_t at = order.size();
        order.push_back(pet);
        auto placed = chains.try_emplace(pet->getPetThisId(), Chain{at, at});
        if (placed.second) return;
        Chain& chain = placed.first->second;
        if (chain.first == kNone) {
            chain.first = at;
        } else {
            next[chain.last] = at;
        }
        chain.last = at;
    };
    const auto take = [&](int petId) {
        auto found = chains.find(petId);
        if (found == chains.end() || found->second.first == kNone) return false;
        Chain& chain = found->second;
        gone[chain.first] = true;
        chain.first = next[chain.first];
        return true;
    };
    for (eng::Ref* r : *pets) append(static_cast<cvPet*>(r));
    bool anyGone = false;
    for (cvPet* pet : fresh) {
        anyGone = take(pet->getPetThisId()) || anyGone;
        append(pet);
    }
    for (int petId : removed) anyGone = take(petId) || anyGone;

    if (!anyGone) {
        for (cvPet* pet : fresh) pets->addObject(pet);
        return;
    }
    eng::Array* kept = eng::Array::createWithCapacity(static_cast<unsigned int>(order.size()));
    for (size_t at = 0; at < order.size(); ++at) {
        if (!gone[at]) kept->addObject(order[at]);
    }
    pets->removeAllObjects();
    pets->addObjectsFromArray(kept);
}

bool kxPlayer::AddPetEnemy(cvPet* pet) {
    if (!pet) return false;
    CreatedArray(m_petsEnemyArray, kRecordCapacity)->addObject(pet);
    return true;
}

void kxPlayer::ClearupPetEnemy() {
    if (m_petsEnemyArray) m_petsEnemyArray->removeAllObjects();
}

cvPet* kxPlayer::GetPetEnemyById(int petId) const {
    return findIn<cvPet>(m_petsEnemyArray, [petId](const cvPet* p) { return p->getPetThisId() == petId; });
}

cvPet* kxPlayer::GetCurSelectPetForLC() const {
    if (cvPet* chosen = GetPetById(m_curPetId)) return chosen;
    return m_petsArray ? static_cast<cvPet*>(m_petsArray->objectAtIndex(0)) : nullptr;
}

bool kxPlayer::AddSkill(kxSkill* skill) {
    if (!skill) return false;
    eng::Array* skills = CreatedArray(m_skillArray, kRecordCapacity);
    for (unsigned int i = 0; i < skills->count(); ++i) {
        if (static_cast<kxSkill*>(skills->objectAtIndex(i))->getSkillSysId() == skill->getSkillSysId()) {
            skills->replaceObjectAtIndex(i, skill);
            return true;
        }
    }
    skills->addObject(skill);
    return true;
}

void kxPlayer::CleanupSkillList() {
    if (m_skillArray) m_skillArray->removeAllObjects();
}

kxSkill* kxPlayer::GetSkillById(int skillId) const {
    return findIn<kxSkill>(m_skillArray, [skillId](const kxSkill* s) { return s->getSkillId() == skillId; });
}

bool kxPlayer::RemoveSkillById(int skillId) {
    return removeFirst<kxSkill>(m_skillArray, [skillId](const kxSkill* s) { return s->getSkillId() == skillId; });
}

kxSkill* kxPlayer::GetSkillBySlot(int treeSlot) const {
    return findIn<kxSkill>(m_skillArray, [treeSlot](const kxSkill* s) { return s->getTreeSlot() == treeSlot; });
}

kxSkill* kxPlayer::GetUsingSkillBySlot(int panelSlot) const {
    return findIn<kxSkill>(m_skillArray, [panelSlot](const kxSkill* s) { return s->getPanelSlot() == panelSlot; });
}

kxSkill* kxPlayer::GetSkillByType(int type) const {
    return findIn<kxSkill>(m_skillArray, [type](const kxSkill* s) { return s->getSkillType() == type; });
}

eng::Array* kxPlayer::GetActiveSkills() const {
    eng::Array* active = eng::Array::create();
    if (m_skillArray) {
        for (eng::Ref* r : *m_skillArray) {
            if (static_cast<kxSkill*>(r)->IsActive()) active->addObject(r);
        }
    }
    return active;
}

int kxPlayer::GetSkillCount() const { return m_skillArray ? static_cast<int>(m_skillArray->count()) : 0; }

bool kxPlayer::AddRoleCache(cvRoleCache* cache) {
    if (!cache) return false;
    CreatedArray(m_roleCacheArray, kRecordCapacity)->addObject(cache);
    return true;
}

void kxPlayer::CleanupRoleCacheList() {
    if (m_roleCacheArray) m_roleCacheArray->removeAllObjects();
}

cvRoleCache* kxPlayer::GetRoleCacheById(int roleId) const {
    return findIn<cvRoleCache>(m_roleCacheArray, [roleId](const cvRoleCache* c) { return c->getRoleId() == roleId; });
}

bool kxPlayer::RemoveRoleCacheById(int roleId) {
    return removeFirst<cvRoleCache>(m_roleCacheArray,
                                    [roleId](const cvRoleCache* c) { return c->getRoleId() == roleId; });
}

int kxPlayer::GetRoleCacheCount() const { return m_roleCacheArray ? static_cast<int>(m_roleCacheArray->count()) : 0; }

cvRoleCache* kxPlayer::GetRoleCacheByIndex(int index) const {
    if (index < 0 || index >= GetRoleCacheCount()) return nullptr;
    return static_cast<cvRoleCache*>(m_roleCacheArray->objectAtIndex(static_cast<unsigned int>(index)));
}

bool kxPlayer::UpdateRoleCache(cvRoleCache* cache) {
    if (!cache) return false;
    cache->retain();
    RemoveRoleCacheById(cache->getRoleId());
    AddRoleCache(cache);
    cache->release();
    return true;
}

bool kxPlayer::AddPvpLog(PvpleLog* log) {
    if (!log) return false;
    CreatedArray(m_rolePvpLogArray, kRecordCapacity)->addObject(log);
    return true;
}

void kxPlayer::ClearUpLog() {
    if (m_rolePvpLogArray) m_rolePvpLogArray->removeAllObjects();
}

bool kxPlayer::AddStock(StockInfo* stock) {
    if (!stock) return false;
    CreatedArray(m_stockArray, kRecordCapacity)->addObject(stock);
    return true;
}

void kxPlayer::ClearupStock() {
    if (m_stockArray) m_stockArray->removeAllObjects();
}

StockInfo* kxPlayer::GetStockById(int tradeId) const {
    return findIn<StockInfo>(m_stockArray, [tradeId](const StockInfo* s) { return s->getItemId() == tradeId; });
}

bool kxPlayer::RemoveStockById(int tradeId) {
    return removeFirst<StockInfo>(m_stockArray, [tradeId](const StockInfo* s) { return s->getItemId() == tradeId; });
}

bool kxPlayer::UpdateStock(StockInfo* stock) {
    if (!stock) return false;
    if (StockInfo* held = GetStockById(stock->getItemId())) {
        held->UpdateStockInfo(stock);
    } else {
        AddStock(stock);
    }
    return true;
}

eng::Array* kxPlayer::GetEquipListByType(int tag) const {
    eng::Array* list = eng::Array::create();
    if (!m_stockArray) return list;
    for (eng::Ref* r : *m_stockArray) {
        const TradeMarketTable_s* record = tradeRecordOf(static_cast<StockInfo*>(r));
        if (record && (record->type == 0 || record->type == 1) && record->tag == tag) list->addObject(r);
    }
    return list;
}

int kxPlayer::GetItemPriceByItemId(int itemId) const {
    StockInfo* stock = stockOfItem(m_stockArray, itemId);
    return stock ? stock->getTradeBuy() : 0;
}

int kxPlayer::GetGoodsPriceByItemId(int itemId) const {
    StockInfo* stock = stockOfItem(m_stockArray, itemId);
    return stock ? stock->getTradeSell() : 0;
}

int kxPlayer::GetTradeIdById(int itemId) const {
    StockInfo* stock = stockOfItem(m_stockArray, itemId);
    return stock ? stock->getItemId() : 0;
}

eng::Array* kxPlayer::GetEquipArrayToSell(int kind) const {
    eng::Array* items = eng::Array::create();
    if (!m_stockArray || !m_bag) return items;
    for (eng::Ref* r : *m_stockArray) {
        StockInfo* stock = static_cast<StockInfo*>(r);
        const TradeMarketTable_s* record = tradeRecordOf(stock);
        if (!record) continue;
        if (record->type == 0 && kind == 0) {
            for (eng::Ref* e : *m_bag->GetEquipmentArray()) {
                if (static_cast<cvEquipItem*>(e)->getSys_id() == stock->getSysId()) items->addObject(e);
            }
        } else if (record->type == 1 && kind == 1) {
            for (eng::Ref* g : *m_bag->GetGoodsArray()) {
                if (static_cast<cvGoodsItem*>(g)->GetSysytemId() == stock->getSysId()) items->addObject(g);
            }
        }
    }
    return items;
}

bool kxPlayer::addMysteryGoods(MysteriousManInfo* goods) {
    if (!goods) return false;
    CreatedArray(m_mysteryGoodsArray, kRecordCapacity)->addObject(goods);
    return true;
}

MysteriousManInfo* kxPlayer::GetMysteriousGoodsById(int goodsId) const {
    return findIn<MysteriousManInfo>(m_mysteryGoodsArray,
                                     [goodsId](const MysteriousManInfo* g) { return g->getMysteryGoodsId() == goodsId; });
}

eng::Array* kxPlayer::GetMysteriousGoodsByType(int type) const {
    eng::Array* list = eng::Array::create();
    if (!m_mysteryGoodsArray) return list;
    for (eng::Ref* r : *m_mysteryGoodsArray) {
        const MysteriousProductTable_s* record = static_cast<MysteriousManInfo*>(r)->GetMysteriousProductData();
        if (record && record->type == type) list->addObject(r);
    }
    return list;
}

bool kxPlayer::UpdateMysteriousGoods(MysteriousManInfo* goods) {
    if (!goods) return false;
    if (MysteriousManInfo* held = GetMysteriousGoodsById(goods->getMysteryGoodsId())) {
        held->UpdateData(goods);
    } else {
        addMysteryGoods(goods);
    }
    return true;
}

bool kxPlayer::addChouKaArray(kxLottery* lottery) {
    if (!lottery) return false;
    CreatedArray(m_choukaArray, kRecordCapacity)->addObject(lottery);
    return true;
}

kxLottery* kxPlayer::GetLotteryById(int sysId) const {
    return findIn<kxLottery>(m_choukaArray, [sysId](const kxLottery* l) { return l->getSysId() == sysId; });
}

bool kxPlayer::UpdataLottery(kxLottery* lottery) {
    if (!lottery) return false;
    if (kxLottery* held = GetLotteryById(lottery->getSysId())) {
        held->UpdateData(lottery);
    } else {
        addChouKaArray(lottery);
    }
    return true;
}

bool kxPlayer::addStarrySkyArray(kxStarrySky* sky) {
    if (!sky) return false;
    CreatedArray(m_starrySkyArray, kRecordCapacity)->addObject(sky);
    return true;
}

kxStarrySky* kxPlayer::GetStarrySkyById(int skyId) const {
    return findIn<kxStarrySky>(m_starrySkyArray, [skyId](const kxStarrySky* s) { return s->getSkyId() == skyId; });
}

bool kxPlayer::UpdataStarrySky(kxStarrySky* sky) {
    if (!sky) return false;
    if (kxStarrySky* held = GetStarrySkyById(sky->getSkyId())) {
        held->UpdateStarryData(sky);
    } else {
        addStarrySkyArray(sky);
    }
    return true;
}

bool kxPlayer::addSkyLvArray(kxSkyLv* level) {
    if (!level) return false;
    CreatedArray(m_skyLvArray, kRecordCapacity)->addObject(level);
    return true;
}

kxSkyLv* kxPlayer::GetSkyLvById(int skyLvId) const {
    return findIn<kxSkyLv>(m_skyLvArray, [skyLvId](const kxSkyLv* l) { return l->getSkyLvId() == skyLvId; });
}

bool kxPlayer::UpdataSkyLv(kxSkyLv* level) {
    if (!level) return false;
    if (kxSkyLv* held = GetSkyLvById(level->getSkyLvId())) {
        held->UpdatekxSkyLvData(level);
    } else {
        addSkyLvArray(level);
    }
    return true;
}

cvPet* kxPlayer::GetSSPetByLvAndId(int skyLvId, int petId) const {
    kxSkyLv* level = GetSkyLvById(skyLvId);
    if (!level) return nullptr;
    return findIn<cvPet>(level->GetBossPets(), [petId](const cvPet* p) { return p->getPetThisId() == petId; });
}

void kxPlayer::RemoveFriendsList(int roleId) {
    auto it = std::find(m_friends.begin(), m_friends.end(), roleId);
    if (it != m_friends.end()) m_friends.erase(it);
}

void kxPlayer::AddOffline(int roleId) { m_offlineFriends.push_back(roleId); }

void kxPlayer::ClearOfflineList() { m_offlineFriends.clear(); }

void kxPlayer::GetPetBaseIdToSet(std::set<int>& ids) const { insertPlacedBaseIds(m_petsArray, ids); }

void kxPlayer::GetPetEnemyBaseIdToSet(std::set<int>& ids) const { insertPlacedBaseIds(m_petsEnemyArray, ids); }

void kxPlayer::GetPetBaseIdForLC(std::set<int>& ids) const { ids.insert(m_curPetId); }

void kxPlayer::GetPetSkillIdToSet(std::set<int>& ids) const {
    if (!m_skillArray) return;
    for (eng::Ref* r : *m_skillArray) ids.insert(static_cast<kxSkill*>(r)->getSkillId());
}
