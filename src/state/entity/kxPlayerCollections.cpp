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

// Passed to CreatedArray by the add methods of the collections below, so it counts just when a
// collection receives its first element; once the array exists the value is ignored.
constexpr unsigned int kRecordCapacity = 10;

// The first element of the array (which may be null) that `match` accepts.
template <class T, class Match>
T* findIn(const eng::Array* array, Match match) {
    // A null array reads as an empty one, which lets the getters below run before a collection has
    // been created.
    if (!array) return nullptr;
    for (eng::Ref* r : *array) {
        // The cast is unchecked, so T must be the class that the array really stores; a wrong T
        // would compile and then call methods on the wrong type.
        T* element = static_cast<T*>(r);
        if (match(element)) return element;
    }
    return nullptr;
}

template <class T, class Match>
bool removeFirst(eng::Array* array, Match match) {
    // The search stops at the first match, and that element alone is handed to removeObject; the
    // result is false when nothing matches or the array is null.
    T* element = findIn<T>(array, match);
    if (!element) return false;
    array->removeObject(element);
    return true;
}

// The keys of the collections' lookups by id.
constexpr eng::Array::KeyOf kPetId = eng::keyOf<cvPet, &cvPet::getPetThisId>;
// AddSkill replaces by this system id, while GetSkillById and RemoveSkillById compare getSkillId,
// a different number. Passing one where the other is expected finds the wrong skill or none.
constexpr eng::Array::KeyOf kSkillSysId = eng::keyOf<kxSkill, &kxSkill::getSkillSysId>;
constexpr eng::Array::KeyOf kRoleId = eng::keyOf<cvRoleCache, &cvRoleCache::getRoleId>;
// For a stock, getItemId is the trade id that selects its trade-market record, and getSysId is the
// table id of the item being traded. The lookups below keep the two apart.
constexpr eng::Array::KeyOf kTradeId = eng::keyOf<StockInfo, &StockInfo::getItemId>;
constexpr eng::Array::KeyOf kGoodsId = eng::keyOf<MysteriousManInfo, &MysteriousManInfo::getMysteryGoodsId>;
constexpr eng::Array::KeyOf kDrawKind = eng::keyOf<kxLottery, &kxLottery::getSysId>;
constexpr eng::Array::KeyOf kSkyId = eng::keyOf<kxStarrySky, &kxStarrySky::getSkyId>;
constexpr eng::Array::KeyOf kSkyLvId = eng::keyOf<kxSkyLv, &kxSkyLv::getSkyLvId>;

// The first element of that key in the array, which may be null.
template <class T>
T* findKeyed(const eng::Array* array, eng::Array::KeyOf key, int id) {
    return array ? static_cast<T*>(array->findByKey(key, id)) : nullptr;
}

// A pet counts as placed when this property is above zero, so 0 means it is outside the formation.
// The formation count and both base id sets share this one test.
bool placed(const cvPet* pet) { return pet->GetPetProperty(PET_ATTR_PROPERTY_WZ) > 0; }

// Looks the record up by the trade id, not by the item's table id. The result can be null for an
// id without a record, so both callers test it before reading type or tag.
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
        // The set is added to, not cleared, so a caller can gather several sources in one set. Two
        // placed pets with base id 101 and an unplaced one with 102 add just 101.
        if (placed(pet)) ids.insert(pet->getPetBaseId());
    }
}

}  // namespace

// Creates a collection on first use. The slot is a reference to the player's own member, so
// assignRetained stores the new array there and the player keeps a reference to it; later calls
// return that same array.
eng::Array* kxPlayer::CreatedArray(eng::Array*& slot, unsigned int capacity) {
    if (!slot) eng::assignRetained(slot, eng::Array::createWithCapacity(capacity));
    return slot;
}

// Appends without looking for a pet of the same instance id. When the pet may already be held,
// UpdatePet is the call that removes the old entry first.
bool kxPlayer::AddPet(cvPet* pet) {
    if (!pet) return false;
    CreatedArray(m_petsArray, kRecordCapacity)->addObject(pet);
    return true;
}

void kxPlayer::CleanupPetList() {
    // The array itself stays, just emptied, so the next AddPet reuses it instead of creating
    // another.
    if (m_petsArray) m_petsArray->removeAllObjects();
}

cvPet* kxPlayer::GetPetById(int petId) const { return findKeyed<cvPet>(m_petsArray, kPetId, petId); }

bool kxPlayer::RemovePetById(int petId) { return m_petsArray && m_petsArray->removeByKey(kPetId, petId); }

int kxPlayer::GetPetCount() const { return m_petsArray ? static_cast<int>(m_petsArray->count()) : 0; }

void kxPlayer::ClearAllSelectedPet() {
    if (!m_petsArray) return;
    for (eng::Ref* r : *m_petsArray) static_cast<cvPet*>(r)->UnSelected();
}

// Counts by the same test that insertPlacedBaseIds uses. The count can exceed the number of base
// ids gathered there, because two placed pets may share a base id.
int kxPlayer::GetFormationPetsCount() const {
    if (!m_petsArray) return 0;
    return static_cast<int>(std::count_if(m_petsArray->begin(), m_petsArray->end(),
                                          [](eng::Ref* r) { return placed(static_cast<cvPet*>(r)); }));
}

void kxPlayer::UpdatePetMainwin() { kxScreenRefreshPort::RefreshOpen(kxScreenRefreshPort::Refresh::CardInfo); }

bool kxPlayer::UpdatePet(cvPet* pet) {
    if (!pet) return false;
    // The caller may pass the very object the array holds, and removing it could drop its last
    // reference. The extra retain keeps it alive until AddPet has put it back, and the release
    // below balances it.
    pet->retain();
    RemovePetById(pet->getPetThisId());
    // The updated pet goes to the end, not back to its old place: ids 5, 6, 7 become 5, 7, 6 after
    // an update of 6. Code that depends on position, such as the fallback in GetCurSelectPetForLC,
    // sees the new order.
    AddPet(pet);
    pet->release();
    return true;
}

bool kxPlayer::AddPetEnemy(cvPet* pet) {
    if (!pet) return false;
    CreatedArray(m_petsEnemyArray, kRecordCapacity)->addObject(pet);
    return true;
}

void kxPlayer::ClearupPetEnemy() {
    if (m_petsEnemyArray) m_petsEnemyArray->removeAllObjects();
}

// Opponent pets live in their own array, so the same instance id may be looked up here and in
// GetPetById without the two sides mixing.
cvPet* kxPlayer::GetPetEnemyById(int petId) const {
    return findIn<cvPet>(m_petsEnemyArray, [petId](const cvPet* p) { return p->getPetThisId() == petId; });
}

cvPet* kxPlayer::GetCurSelectPetForLC() const {
    // The chosen pet wins while its id is still in the collection. If it has been removed, or none
    // was chosen, the first pet of the array stands in, and a player without a pets array gives
    // null.
    if (cvPet* chosen = GetPetById(m_curPetId)) return chosen;
    return m_petsArray ? static_cast<cvPet*>(m_petsArray->objectAtIndex(0)) : nullptr;
}

bool kxPlayer::AddSkill(kxSkill* skill) {
    if (!skill) return false;
    eng::Array* skills = CreatedArray(m_skillArray, kRecordCapacity);
    // A skill with the same system id is replaced and a new id is appended, so adding through here
    // does not pile up several entries for one system id.
    if (!skills->replaceByKey(kSkillSysId, skill->getSkillSysId(), skill)) skills->addObject(skill);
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

// Searches by the slot in the skill tree; GetUsingSkillBySlot searches by the slot on the panel.
// They are separate numbers of the same skill, so slot 2 may give a different skill in each.
kxSkill* kxPlayer::GetSkillBySlot(int treeSlot) const {
    return findIn<kxSkill>(m_skillArray, [treeSlot](const kxSkill* s) { return s->getTreeSlot() == treeSlot; });
}

kxSkill* kxPlayer::GetUsingSkillBySlot(int panelSlot) const {
    return findIn<kxSkill>(m_skillArray, [panelSlot](const kxSkill* s) { return s->getPanelSlot() == panelSlot; });
}

kxSkill* kxPlayer::GetSkillByType(int type) const {
    return findIn<kxSkill>(m_skillArray, [type](const kxSkill* s) { return s->getSkillType() == type; });
}

// Builds a new array on each call, holding the same skill objects as the collection. Changing the
// array leaves the player's list alone, while changing a skill in it changes the player's skill.
// With no skills the result is empty, not null.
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
    return findKeyed<cvRoleCache>(m_roleCacheArray, kRoleId, roleId);
}

bool kxPlayer::RemoveRoleCacheById(int roleId) {
    return m_roleCacheArray && m_roleCacheArray->removeByKey(kRoleId, roleId);
}

int kxPlayer::GetRoleCacheCount() const { return m_roleCacheArray ? static_cast<int>(m_roleCacheArray->count()) : 0; }

cvRoleCache* kxPlayer::GetRoleCacheByIndex(int index) const {
    // A missing array counts as 0, so this range test also rejects every index before the array is
    // read. With three entries, 0 to 2 are accepted and 3 or -1 gives null.
    if (index < 0 || index >= GetRoleCacheCount()) return nullptr;
    return static_cast<cvRoleCache*>(m_roleCacheArray->objectAtIndex(static_cast<unsigned int>(index)));
}

bool kxPlayer::UpdateRoleCache(cvRoleCache* cache) {
    if (!cache) return false;
    // Retained across the removal for the same reason as in UpdatePet: the object passed in may be
    // the one held. The refreshed entry likewise moves to the end, so indexes used with
    // GetRoleCacheByIndex can shift.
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

StockInfo* kxPlayer::GetStockById(int tradeId) const { return findKeyed<StockInfo>(m_stockArray, kTradeId, tradeId); }

bool kxPlayer::RemoveStockById(int tradeId) { return m_stockArray && m_stockArray->removeByKey(kTradeId, tradeId); }

// Unlike UpdatePet, this leaves the held object and its position in place and passes the new
// values to it. The stock passed in joins the array only when its trade id is not there yet.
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
        // Stocks without a table record, or with a type other than 0 and 1, are left out even if
        // their tag matches. The returned array holds the stocks themselves, not bag items.
        if (record && (record->type == 0 || record->type == 1) && record->tag == tag) list->addObject(r);
    }
    return list;
}

int kxPlayer::GetItemPriceByItemId(int itemId) const {
    // Takes the table id of the item, not the trade id. If several stocks trade that item the
    // first one gives the price, and 0 is returned when none does.
    StockInfo* stock = stockOfItem(m_stockArray, itemId);
    return stock ? stock->getTradeBuy() : 0;
}

int kxPlayer::GetGoodsPriceByItemId(int itemId) const {
    StockInfo* stock = stockOfItem(m_stockArray, itemId);
    return stock ? stock->getTradeSell() : 0;
}

// Converts an item's table id to the trade id of the first stock trading it. A result of 0 means
// that no stock was found.
int kxPlayer::GetTradeIdById(int itemId) const {
    StockInfo* stock = stockOfItem(m_stockArray, itemId);
    return stock ? stock->getItemId() : 0;
}

// Joins the stocks with the bag: a bag item is listed when a stock trades its table id and the
// stock's record type equals kind. Kind 0 reads the equipment and kind 1 the goods; another kind
// gives an empty array.
eng::Array* kxPlayer::GetEquipArrayToSell(int kind) const {
    eng::Array* items = eng::Array::create();
    if (!m_stockArray || !m_bag) return items;
    for (eng::Ref* r : *m_stockArray) {
        StockInfo* stock = static_cast<StockInfo*>(r);
        const TradeMarketTable_s* record = tradeRecordOf(stock);
        if (!record) continue;
        if (record->type == 0 && kind == 0) {
            for (eng::Ref* e : *m_bag->GetEquipmentArray()) {
                // Each owned copy is added, so three bag pieces of one table id give three
                // entries. The scan runs once per matching stock, which means two stocks trading
                // the same table id would list those pieces twice.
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
    return findKeyed<MysteriousManInfo>(m_mysteryGoodsArray, kGoodsId, goodsId);
}

eng::Array* kxPlayer::GetMysteriousGoodsByType(int type) const {
    eng::Array* list = eng::Array::create();
    if (!m_mysteryGoodsArray) return list;
    for (eng::Ref* r : *m_mysteryGoodsArray) {
        const MysteriousProductTable_s* record = static_cast<MysteriousManInfo*>(r)->GetMysteriousProductData();
        // The type comes from the goods' table record, so goods whose record is not loaded match
        // no type and do not appear.
        if (record && record->type == type) list->addObject(r);
    }
    return list;
}

bool kxPlayer::UpdateMysteriousGoods(MysteriousManInfo* goods) {
    if (!goods) return false;
    // Goods are matched by their own id, not by the table id. Held goods take the new data in
    // place, which keeps their order in the listing; unknown ids are appended.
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
    return findKeyed<kxLottery>(m_choukaArray, kDrawKind, sysId);
}

bool kxPlayer::UpdataLottery(kxLottery* lottery) {
    if (!lottery) return false;
    // Updates the held draw record in place, so a pointer obtained earlier from GetLotteryById
    // still refers to the current record.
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
    return findKeyed<kxStarrySky>(m_starrySkyArray, kSkyId, skyId);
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
    return findKeyed<kxSkyLv>(m_skyLvArray, kSkyLvId, skyLvId);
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

// Resolves in two steps: the chapter record by its id, then the pet by instance id among that
// record's boss pets. Null means that either step found nothing.
cvPet* kxPlayer::GetSSPetByLvAndId(int skyLvId, int petId) const {
    kxSkyLv* level = GetSkyLvById(skyLvId);
    if (!level) return nullptr;
    return findIn<cvPet>(level->GetBossPets(), [petId](const cvPet* p) { return p->getPetThisId() == petId; });
}

void kxPlayer::RemoveFriendsList(int roleId) {
    if (m_friendIds.erase(roleId) == 0) return;
    // The set and the list must hold the same friends, with each id once in the list. The set
    // answers first, so an unknown id costs no list search, and a found id is then erased from the
    // list at the position std::find gives.
    m_friends.erase(std::find(m_friends.begin(), m_friends.end(), roleId));
}

void kxPlayer::AddOffline(int roleId) {
    m_offlineFriends.push_back(roleId);
    m_offlineIds.insert(roleId);
}

void kxPlayer::setOffLineFriends(const std::vector<int>& ids) {
    // The list keeps the given order and repeats, while the set holds the distinct ids: 4, 4, 7
    // gives three list entries and the set 4, 7. Both are replaced together so that they describe
    // the same friends.
    m_offlineFriends = ids;
    m_offlineIds.clear();
    m_offlineIds.insert(ids.begin(), ids.end());
}

void kxPlayer::ClearOfflineList() {
    m_offlineFriends.clear();
    m_offlineIds.clear();
}

void kxPlayer::GetPetBaseIdToSet(std::set<int>& ids) const { insertPlacedBaseIds(m_petsArray, ids); }

void kxPlayer::GetPetEnemyBaseIdToSet(std::set<int>& ids) const { insertPlacedBaseIds(m_petsEnemyArray, ids); }

void kxPlayer::GetPetBaseIdForLC(std::set<int>& ids) const { ids.insert(m_curPetId); }

// Adds the ids of the whole skill collection, active or not, and keeps what the set already holds.
// These are getSkillId values, not the system ids AddSkill uses.
void kxPlayer::GetPetSkillIdToSet(std::set<int>& ids) const {
    if (!m_skillArray) return;
    for (eng::Ref* r : *m_skillArray) ids.insert(static_cast<kxSkill*>(r)->getSkillId());
}
