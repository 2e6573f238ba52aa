// The server messages that fill the player's collections.
#include <algorithm>
#include <set>
#include <unordered_set>
#include <vector>

#include "base/table/CXmlReader.h"
#include "base/table/MysteriousProductTable_s.h"
#include "engine/Array.h"
#include "engine/Log.h"
#include "protos/CltBattle.pb.h"
#include "protos/CltCombine.pb.h"
#include "protos/CltLottery.pb.h"
#include "protos/CltMall.pb.h"
#include "protos/CltOther.pb.h"
#include "protos/CltPet.pb.h"
#include "protos/CltRepository.pb.h"
#include "protos/CltRoleAttr.pb.h"
#include "state/entity/MysteriousManInfo.h"
#include "state/entity/PvpleLog.h"
#include "state/entity/StockInfo.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvPet.h"
#include "state/entity/cvRoleCache.h"
#include "state/entity/cvStore.h"
#include "state/entity/kxLottery.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxScreenRefreshPort.h"
#include "state/entity/kxSkill.h"
#include "state/entity/kxSkyLv.h"
#include "state/entity/kxStarrySky.h"

namespace {

// Builds a new pet from one message without adding it to a collection. The caller decides where it
// goes: AddPet, UpdatePet or AddPetEnemy.
cvPet* petOf(const cl::CltPet& message) {
    cvPet* pet = cvPet::Create();
    pet->ParseCltPet(message);
    return pet;
}

// The item table id and name of a stock from its trade-market record:
// equipment for type 0, goods for type 1.
void describeStock(StockInfo* stock) {
    CXmlReader* tables = CXmlReader::GetInstance();
    const TradeMarketTable_s* record = tables->GetTradeMarketTable(stock->getItemId());
    if (!record) return;
    // Set before the type is examined, so a stock of another type, or one whose item is missing
    // from its table, still gets its item id and just lacks the name.
    stock->setSysId(record->sys_id);
    if (record->type == 0) {
        if (const EquipmentTable_s* equipment = tables->GetEquipmentTable(record->sys_id)) {
            stock->setEquipName(equipment->name);
        }
    } else if (record->type == 1) {
        if (const GoodsTable_s* goods = tables->GetGoodsTable(record->sys_id)) stock->setEquipName(goods->name);
    }
}

}  // namespace

// Appends straight away through AddPet, with no search for an earlier pet of the same instance id;
// ParsePetUpdate is the path that replaces.
bool kxPlayer::ParsePetInfo(const cl::CltPet& pet) {
    AddPet(petOf(pet));
    return true;
}

bool kxPlayer::ParsePetUpdate(const cl::CltPetUpdate& update) {
    // Each step costs what its pet costs: the pets array finds, removes and
    // appends by instance id through its own index.
    for (const cl::CltPet& pet : update.clt_pet()) {
        eng::log("===petSize:%d=====", update.clt_pet_size());
        UpdatePet(petOf(pet));
    }
    // Deletions follow the updates, so a pet named in both parts of one message ends up removed.
    // An id that is not held is passed over.
    for (uint32_t id : update.clt_del_pet_id()) RemovePetById(static_cast<int>(id));
    // The refresh comes once, after the whole message is applied, so the window does not see a
    // half-updated list. A nonzero state suppresses it, though the pets have still changed.
    if (m_currentPetUpdateSate == 0) UpdatePetMainwin();
    return true;
}

bool kxPlayer::ParsePetEnemyInfo(const cl::CltPet& pet) {
    AddPetEnemy(petOf(pet));
    return true;
}

bool kxPlayer::ParseBagGoods(const cl::CltGoodsUpdate& update) {
    m_bag->ParseGoods(update);
    return true;
}

bool kxPlayer::ParseBagEquipments(const cl::CltEquipmentUpdate& update) {
    m_bag->ParseEquipments(update);
    return true;
}

bool kxPlayer::ParseStoreHavedBuyCount(const cl::CltProductUpdate& update) {
    m_store->ParseProductUpdate(update);
    return true;
}

// Stores nothing in the player: each combined item is passed on as its own screen refresh,
// carrying its label and value. A reply with three items opens three refreshes, in message order.
bool kxPlayer::ParseFYSCombine(const cl::CltCombineRep& reply) {
    for (const cl::CltItem& item : reply.combine_item()) {
        kxScreenRefreshPort::RefreshOpen(kxScreenRefreshPort::Refresh::SynthesisPair,
                                         {static_cast<int>(item.label()), nullptr, static_cast<int>(item.value())});
    }
    return true;
}

bool kxPlayer::ParseCltRoleSkillUpdate(const cl::CltRoleSkillUpdate& update) {
    for (const cl::CltRoleSkillData& data : update.data()) {
        kxSkill* skill = kxSkill::Create();
        skill->ParseCltRoleSkillData(data);
        AddSkill(skill);
    }
    // The array can still be null here when the message brought no skills and none came before;
    // there is then nothing to delete.
    if (!m_skillArray) return true;
    // Every skill of each listed system id goes, one by one through the
    // index of the key AddSkill replaces by.
    constexpr eng::Array::KeyOf kSysId = eng::keyOf<kxSkill, &kxSkill::getSkillSysId>;
    for (uint32_t raw : update.sys_id()) {
        // The removal itself is the loop condition: it repeats until no skill of that system id is
        // left. As the additions came first, an id that is both added and deleted in one message
        // ends up absent.
        while (m_skillArray->removeByKey(kSysId, static_cast<int>(raw))) {
        }
    }
    return true;
}

// The role-skill record is made when the first message for it arrives.
bool kxPlayer::ParseRoleSkillData(const cl::CltRoleSkillData& data) {
    // This single record is separate from the skill array, so the Get and Remove methods for
    // skills do not reach it. Later messages are parsed into the same object.
    if (!m_roleSkill) eng::assignRetained(m_roleSkill, kxSkill::Create());
    m_roleSkill->ParseCltRoleSkillData(data);
    return true;
}

bool kxPlayer::ParseCltUserSimpleUpdate(const cl::CltUserSimpleRep& reply) {
    for (const cl::CltUserSimple& simple : reply.simple_list()) {
        cvRoleCache* cache = cvRoleCache::Create();
        cache->ParseCltUserSimple(simple);
        // A role already cached is replaced, so if one reply lists the same role twice the later
        // entry remains, at the end of the cache.
        UpdateRoleCache(cache);
    }
    return true;
}

bool kxPlayer::ParseCltPvpLogUpdate(const cl::CltPvpLogUpdate& update) {
    for (const cl::CltPvpleLog& entry : update.pvp_log_list()) {
        PvpleLog* log = PvpleLog::create();
        log->setPvpleLogRoleId(static_cast<int>(entry.role_id()));
        log->setPvpleLogAttackRoleId(static_cast<int>(entry.atk_role_id()));
        log->setPvpleLogDefRoleId(static_cast<int>(entry.def_role_id()));
        log->setPvpleLogResult(static_cast<int>(entry.result()));
        log->setPvpleLogMedal(static_cast<int>(entry.medal()));
        log->setPvpleLogPoint(static_cast<int>(entry.point()));
        log->setPvpleLogCreateTime(static_cast<int>(entry.create_time()));
        // Entries are appended in message order with no search for duplicates, and earlier ones
        // stay until ClearUpLog empties the log.
        AddPvpLog(log);
    }
    return true;
}

bool kxPlayer::ParseCltTradeMarketUpdate(const cl::CltTradeMarketUpdate& update) {
    for (const cl::CltTradeMarket& entry : update.list()) {
        StockInfo* stock = StockInfo::create();
        stock->setItemId(static_cast<int>(entry.id()));
        stock->setTradeBuy(static_cast<int>(entry.buy()));
        stock->setTradeSell(static_cast<int>(entry.sell()));
        stock->setTradeStop(static_cast<int>(entry.stop()));
        // Has to come after setItemId, which gives the key for the table lookup, and before
        // UpdateStock, so that the item id and name are filled in when the stock is stored or
        // merged.
        describeStock(stock);
        UpdateStock(stock);
    }
    return true;
}

// Works in two phases: first it drops held goods that a complete listing no longer names, then it
// merges the message's goods by id. An update for a shop whose listing was not expected skips the
// first phase for that shop, so its other goods stay.
bool kxPlayer::ParseCltMysteriousProductUpdate(const cl::CltOtherProductUpdate& update) {
    // The shops whose whole listing this is: those asked for it that it names.
    std::set<int> listed;
    std::unordered_set<int> named;
    named.reserve(static_cast<size_t>(update.data_size()));
    for (const cl::OtherProductData& data : update.data()) {
        named.insert(static_cast<int>(data.id()));
        const MysteriousProductTable_s* record =
            CXmlReader::GetInstance()->GetMysteriousProductMapTable(static_cast<int>(data.sys_id()));
        // A shop is identified by its record type. Goods without a table record cannot mark a shop
        // as listed, though their ids still count as named.
        if (record && IsMysteriousListingExpected(record->type)) listed.insert(record->type);
    }
    if (m_mysteryGoodsArray && !listed.empty()) {
        // The goods that stay, in their order, in one pass.
        eng::Array* kept = eng::Array::createWithCapacity(m_mysteryGoodsArray->count());
        for (eng::Ref* r : *m_mysteryGoodsArray) {
            auto* held = static_cast<MysteriousManInfo*>(r);
            const MysteriousProductTable_s* record = held->GetMysteriousProductData();
            // Goods stay if their shop is unknown, is not listed here, or if the message names
            // them. With shop 2 listed and ids 11 and 12 named, held goods 10 of shop 2 go, while
            // 11 of shop 2 and 20 of shop 3 stay.
            if (!record || !listed.count(record->type) || named.count(held->getMysteryGoodsId())) kept->addObject(held);
        }
        // Equal counts mean nothing was dropped, so the array is left untouched. Otherwise it is
        // refilled in place, which keeps the player's array object the same.
        if (kept->count() != m_mysteryGoodsArray->count()) {
            m_mysteryGoodsArray->removeAllObjects();
            m_mysteryGoodsArray->addObjectsFromArray(kept);
        }
    }
    // The expectation is used up by this message. A later update for the same shop is then treated
    // as a partial one, and removes nothing unless a listing is expected again.
    for (int type : listed) m_expectedMysteryListings.erase(type);
    for (const cl::OtherProductData& data : update.data()) {
        MysteriousManInfo* goods = MysteriousManInfo::create();
        goods->setMysteryGoodsSysId(static_cast<int>(data.sys_id()));
        goods->setMysteryGoodsId(static_cast<int>(data.id()));
        goods->setMysteryGoodsBuys(static_cast<int>(data.buys()));
        // Follows setMysteryGoodsSysId because the table record belongs to that id. Loading it
        // before the merge lets GetMysteriousGoodsByType and the pass above find the shop of newly
        // added goods.
        goods->LoadMysteriousProductData();
        UpdateMysteriousGoods(goods);
    }
    return true;
}

bool kxPlayer::ParseCltLotteryUpdata(const cl::CltLotteryUpdate& update) {
    for (const cl::CltLotteryData& data : update.data()) {
        kxLottery* lottery = kxLottery::Create();
        lottery->ParseCltLotteryData(data);
        UpdataLottery(lottery);
    }
    return true;
}

bool kxPlayer::ParseCltStarrySkyUpdata(const cl::CltConstellationUpdate& update) {
    for (const cl::CltConstellation& data : update.data()) {
        kxStarrySky* sky = kxStarrySky::Create();
        sky->ParseCltStarrySkyData(data);
        UpdataStarrySky(sky);
    }
    return true;
}

bool kxPlayer::ParseCltSkyLvUpdata(const cl::CltStarChapterUpdate& update) {
    for (const cl::CltStarChapter& data : update.data()) {
        kxSkyLv* level = kxSkyLv::Create();
        level->ParseCltkxSkyLvData(data);
        UpdataSkyLv(level);
    }
    return true;
}

// Applies additions before deletions, so an id in both parts ends up absent. With friends 1, 2, 3,
// adding 3 and 4 and deleting 2 and 9 gives 1, 3, 4: 3 is not repeated and 9 is ignored.
bool kxPlayer::ParseCltUint32List(const cl::CltFriendUpdate& update) {
    // A friend already listed is not listed twice (a repeated update would
    // show two rows and need two deletions).
    for (uint32_t id : update.friend_add().role_id_list()) {
        const int roleId = static_cast<int>(id);
        if (m_friendIds.insert(roleId).second) m_friends.push_back(roleId);
    }
    // The deleted friends leave the list in one pass (each is listed once).
    std::unordered_set<int> gone;
    for (uint32_t id : update.friend_del().role_id_list()) {
        const int roleId = static_cast<int>(id);
        // Leaves the set at once, but is only noted for the list. Ids that were not friends are
        // not noted, so a message without real deletions skips the pass over the list.
        if (m_friendIds.erase(roleId) != 0) gone.insert(roleId);
    }
    if (!gone.empty()) {
        const auto deleted = [&gone](int id) { return gone.count(id) != 0; };
        // remove_if moves the remaining friends forward in their order, and the outer erase cuts
        // off the leftover tail; without that erase the list would keep its old length.
        m_friends.erase(std::remove_if(m_friends.begin(), m_friends.end(), deleted), m_friends.end());
    }
    return true;
}

bool kxPlayer::ParseCltRobberyRep(const cl::CltRobberyRep& reply) {
    // The reply replaces the former list instead of adding to it, so a reply without ids leaves it
    // empty.
    m_killList.clear();
    for (uint32_t id : reply.robbery_id()) m_killList.push_back(static_cast<int>(id));
    return true;
}
