/*
 * Applies the server's goods and equipment updates to the bag's lists and answers queries by
 * filtering them. A goods entry passes through ParseGoods, AddGoods and AddItemToArray, where its
 * unique id and count decide whether a stack is appended, changed or removed. m_newItems lists
 * stacks that the goods list holds too, so code that takes one stack out must also drop it there.
 * Filtered arrays share their items with the bag: a change made through a result changes the bag's
 * own stack or piece.
 */
#include "state/entity/cvBag.h"

#include <algorithm>

#include "base/table/CXmlReader.h"
#include "base/table/StringParsing.h"
#include "engine/Array.h"
#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/kxMsgMgr.h"
#include "protos/CltRepository.pb.h"
#include "state/entity/cvEquipItem.h"
#include "state/entity/cvGoodsItem.h"
#include "state/entity/kxScreenRefreshPort.h"

namespace {

constexpr int kFirstCategory = 1;
constexpr int kLastStoredCategory = 4;
// Queries accept 5 although AddGoods stores up to 4, so GetGoodsItemArrayByType(5) answers an
// empty array and not null.
constexpr int kLastCategory = 5;
constexpr int kRecipeMaterials = 7;
constexpr unsigned int kSynthesisNeeded = 7;

// Both keys are unique ids and not table ids, so two stacks of the same table goods can be held
// side by side.
constexpr eng::Array::KeyOf kGoodsId = eng::keyOf<cvGoodsItem, &cvGoodsItem::GetUniqueId>;
constexpr eng::Array::KeyOf kEquipmentId = eng::keyOf<cvEquipItem, &cvEquipItem::getId>;

cvGoodsItem* goodsAt(const eng::Array* goods, unsigned int index) {
    return static_cast<cvGoodsItem*>(goods->objectAtIndex(index));
}

template <class Keep>
eng::Array* goodsWhere(const eng::Array* goods, Keep keep) {
    eng::Array* out = eng::Array::create();
    for (eng::Ref* r : *goods) {
        cvGoodsItem* item = static_cast<cvGoodsItem*>(r);
        if (keep(item)) out->addObject(item);
    }
    return out;
}

template <class Keep>
eng::Array* equipmentWhere(const eng::Array* equipments, Keep keep) {
    eng::Array* out = eng::Array::create();
    for (eng::Ref* r : *equipments) {
        cvEquipItem* item = static_cast<cvEquipItem*>(r);
        if (keep(item)) out->addObject(item);
    }
    return out;
}

int subTypeOf(const cvGoodsItem* item) {
    const GoodsTable_s* record = item->GetGoodsLocalData();
    // An item without a table record counts as sub-type 0, so a query for sub-type 0 finds it as
    // well.
    return record ? record->sub_type : 0;
}

// The pet jobs of an equipment record; the sample tables separate them with
// "," and some texts with ";", so both count as separators.
std::vector<int> petJobsOf(const EquipmentTable_s* record) {
    std::string text = record->require_pet_job;
    // Works on a copy, so the table's text stays as it is. A text of "2;5,7" becomes "2,5,7" and
    // gives the jobs 2, 5 and 7.
    std::replace(text.begin(), text.end(), ';', ',');
    std::vector<int> jobs;
    StringToIntVec(text, ',', jobs);
    return jobs;
}

}  // namespace

cvBag* cvBag::Create() {
    cvBag* bag = new cvBag;
    bag->init();
    bag->autorelease();
    return bag;
}

cvBag::cvBag()
    : m_goods(eng::Array::create()),
      m_synthesis(eng::Array::create()),
      m_equipments(eng::Array::create()),
      m_newItems(eng::Array::create()) {
    // The arrays come autoreleased; without these retains they would be gone once the pool drains.
    // The destructor's releases pair with them.
    m_goods->retain();
    m_synthesis->retain();
    m_equipments->retain();
    m_newItems->retain();
}

cvBag::~cvBag() {
    // CleanBag uses all four arrays, so it has to run before they are released and cleared.
    CleanBag();
    eng::releaseAndClear(m_goods);
    eng::releaseAndClear(m_synthesis);
    eng::releaseAndClear(m_equipments);
    eng::releaseAndClear(m_newItems);
}

const std::vector<cvGoodsItem*>& cvBag::GetNewAddItemList() const {
    // The copy is rebuilt when the list's revision has moved. Callers get a reference to this one
    // vector of bare pointers, so they must not go on iterating over it while stacks are removed
    // or this is called again after a change.
    if (m_newItemsSeenRevision != m_newItems->revision()) {
        m_newItemsSeen.clear();
        for (eng::Ref* r : *m_newItems) m_newItemsSeen.push_back(static_cast<cvGoodsItem*>(r));
        m_newItemsSeenRevision = m_newItems->revision();
    }
    return m_newItemsSeen;
}

bool cvBag::ParseGoods(const cl::CltGoodsUpdate& update) {
    for (const cl::GoodsData& data : update.goods_data()) {
        cvGoodsItem* item = cvGoodsItem::Create();
        item->ParseCltGoods(data);
        AddGoods(item);
    }
    // Refreshed once, after the last entry, so the screens do not show a half-applied message.
    UpdateWindow();
    return true;
}

void cvBag::AddGoods(cvGoodsItem* item) {
    if (!item) return;
    int category = item->GetGoodsType();
    if (category >= kFirstCategory && category <= kLastStoredCategory) AddItemToArray(m_goods, item);
}

void cvBag::AddItemToArray(eng::Array* array, cvGoodsItem* item) {
    if (!array || !item) return;
    const int id = item->GetUniqueId();
    cvGoodsItem* held = static_cast<cvGoodsItem*>(array->findByKey(kGoodsId, id));
    if (!held) {
        // A zero count for a stack the bag does not hold adds nothing: an
        // empty stack would count towards bag-full and the red dot.
        if (item->GetCount() == 0) return;
        array->addObject(item);
        m_newItems->addObject(item);
        return;
    }
    if (item->GetCount() != 0) {
        // The held object stays and takes the new data, so its place in the list and pointers to
        // it remain good. It is not marked new again.
        held->ChangeData(item);
        return;
    }
    // The new-item entries go first, while the goods array still holds the stack: ForgetNewItem
    // reads its id and compares its address.
    m_newItems->removeByKey(kGoodsId, id);
    ForgetNewItem(held);
    // The held stack is the first of its id.
    array->removeByKey(kGoodsId, id);
}

bool cvBag::ParseEquipments(const cl::CltEquipmentUpdate& update) {
    for (const cl::EquipmentData& data : update.equipment_data()) {
        cvEquipItem* item = cvEquipItem::Create();
        item->ParseCltEquips(data);
        AddEquipments(item);
    }
    // Removal follows the additions, so an id that is in both parts of one message ends up
    // removed.
    for (uint32_t id : update.clt_del_equipment_id()) m_equipments->removeByKey(kEquipmentId, static_cast<int>(id));
    UpdateWindow();
    return true;
}

void cvBag::AddEquipments(cvEquipItem* item) {
    if (!item) return;
    // Unlike a goods update, this puts a new object in the old one's place, so a pointer to the
    // earlier piece no longer refers to what the bag holds.
    if (!m_equipments->replaceByKey(kEquipmentId, item->getId(), item)) m_equipments->addObject(item);
}

void cvBag::UpdateWindow() { kxScreenRefreshPort::RefreshOpen(kxScreenRefreshPort::Refresh::BagScreens); }

void cvBag::CleanBag() {
    // The arrays are emptied and not replaced, so a pointer from GetGoodsArray or
    // GetEquipmentArray still leads to the bag's list.
    m_newItems->removeAllObjects();
    m_goods->removeAllObjects();
    m_equipments->removeAllObjects();
    m_synthesis->removeAllObjects();
}

void cvBag::SendUseGoodsMessage(int goodsId) {
    // The request changes no count here; a goods update or UseGoodsItem does that.
    kxMsgMgr::SendRequest([&](Packet* packet) { return MessageBuilder::CreateUseGoodsReques(packet, goodsId); });
}

eng::Array* cvBag::CategoryArray(int category) const {
    return goodsWhere(m_goods, [category](const cvGoodsItem* item) { return item->GetGoodsType() == category; });
}

eng::Array* cvBag::GetGoodsItemArrayByType(int category) const {
    if (category < kFirstCategory || category > kLastCategory) return nullptr;
    eng::Array* array = CategoryArray(category);
    // This extra retain sets the method apart from the other filtered queries, whose arrays the
    // caller must not release.
    array->retain();
    return array;
}

eng::Array* cvBag::GetHunyuArrayButNumNoZero() const {
    return goodsWhere(m_goods, [](const cvGoodsItem* item) { return item->GetGoodsType() == 3 && item->GetCount() != 0; });
}

eng::Array* cvBag::GetItemArrBySubType(int subType) const {
    return goodsWhere(m_goods, [subType](const cvGoodsItem* item) {
        return item->GetGoodsType() == 4 && subTypeOf(item) == subType && item->GetCount() != 0;
    });
}

eng::Array* cvBag::GetSuipianArrayBySubType(int subType) const {
    return goodsWhere(m_goods,
                      [subType](const cvGoodsItem* item) { return item->GetGoodsType() == 2 && subTypeOf(item) == subType; });
}

eng::Array* cvBag::GetSkillJZArrBySubType(int) const {
    return CategoryArray(4);
}

cvGoodsItem* cvBag::getGoodsItemAtIndex(int kind, int index) const {
    // A negative index has to be stopped before the cast, which would turn -1 into 4294967295.
    if (kind != 1 || index < 0) return nullptr;
    return goodsAt(m_goods, static_cast<unsigned int>(index));
}

cvGoodsItem* cvBag::getGoodsItemByLocalId(int category, int tableId) const {
    if (category < kFirstCategory || category > kLastCategory) return nullptr;
    for (eng::Ref* r : *m_goods) {
        cvGoodsItem* item = static_cast<cvGoodsItem*>(r);
        if (item->GetGoodsType() == category && item->GetSysytemId() == tableId) return item;
    }
    return nullptr;
}

cvGoodsItem* cvBag::getGoodsItemById(int category, int uniqueId) const {
    for (eng::Ref* r : *m_goods) {
        cvGoodsItem* item = static_cast<cvGoodsItem*>(r);
        if (item->GetGoodsType() == category && item->GetUniqueId() == uniqueId) return item;
    }
    return nullptr;
}

void cvBag::UseGoodsItem(int category, int uniqueId, int n) {
    cvGoodsItem* item = getGoodsItemById(category, uniqueId);
    if (!item) return;
    item->UseGoods(n);
    // A stack of 5 with n = 5 reaches 0 and leaves. It is dropped from the new-item list before
    // the goods list lets go of it, and no screen is refreshed here.
    if (item->GetCount() > 0) return;
    ForgetNewItem(item);
    m_goods->removeObject(item);
}

void cvBag::CleanAllSelected() { CleanGoodsArray(m_goods); }

void cvBag::CleanGoodsArray(eng::Array* goods) {
    if (!goods) return;
    for (eng::Ref* r : *goods) static_cast<cvGoodsItem*>(r)->UnSelected();
}

int cvBag::FindObjectByID(eng::Array* goods, int uniqueId) {
    if (!goods) return -1;
    for (unsigned int i = 0; i < goods->count(); ++i) {
        if (goodsAt(goods, i)->GetUniqueId() == uniqueId) return static_cast<int>(i);
    }
    return -1;
}

bool cvBag::IsCanSynthesis(int star) const {
    unsigned int matching = 0;
    for (eng::Ref* r : *m_synthesis) {
        const GoodsTable_s* record = static_cast<cvGoodsItem*>(r)->GetGoodsLocalData();
        // Goods without a table record are not counted, whatever star is asked for.
        if (record && record->star == star) ++matching;
    }
    return matching >= kSynthesisNeeded;
}

int cvBag::GetFYSNumByLocalId(int goodsId, int recipeId) const {
    const FyscombineTable_s* recipe = CXmlReader::GetInstance()->GetFysCombineTable(recipeId);
    if (!recipe) return 0;
    const std::vector<int>& materials = recipe->material;
    // Goods ids stand at the even positions of a flat list. For {101, 2, 205, 1} and goods id 205
    // the match is at position 2, so i is 1 and the answer 2. The size test ends the search early
    // for a recipe with fewer than seven materials.
    for (int i = 0; i < kRecipeMaterials && static_cast<size_t>(2 * i) < materials.size(); ++i) {
        if (materials[static_cast<size_t>(2 * i)] == goodsId) return i + 1;
    }
    return 0;
}

void cvBag::RemoveNewAddItemByType(int category) {
    if (category == -1) {
        m_newItems->removeAllObjects();
        return;
    }
    eng::Array* kept =
        goodsWhere(m_newItems, [category](const cvGoodsItem* item) { return item->GetGoodsType() != category; });
    // With nothing to remove, the list is left untouched; its revision then stays and
    // GetNewAddItemList need not copy it again.
    if (kept->count() == m_newItems->count()) return;
    // Emptying is in order here because the kept entries are already gathered in the other array.
    m_newItems->removeAllObjects();
    m_newItems->addObjectsFromArray(kept);
}

void cvBag::ForgetNewItem(const cvGoodsItem* item) {
    // The id is read before the loop because a removal may release the item. Comparing addresses
    // stops the loop at a different stack that has the same id.
    const int id = item->GetUniqueId();
    while (m_newItems->findByKey(kGoodsId, id) == item) m_newItems->removeByKey(kGoodsId, id);
}

cvEquipItem* cvBag::getEquipmentById(int uniqueId) const {
    return static_cast<cvEquipItem*>(m_equipments->findByKey(kEquipmentId, uniqueId));
}

eng::Array* cvBag::GetUnUsedEquipmentArray() const {
    return equipmentWhere(m_equipments, [](const cvEquipItem* item) { return item->getHost_id() == 0 && !item->getIsSelect(); });
}

eng::Array* cvBag::GetUnUsedEquipmentArrayWithPetType(int petType) const {
    return equipmentWhere(m_equipments, [petType](const cvEquipItem* item) {
        if (item->getHost_id() != 0) return false;
        const EquipmentTable_s* record = item->GetLocalInfo();
        if (!record) return false;
        for (int job : petJobsOf(record)) {
            // Job 0 fits any pet. Jobs 1 and 3 accept pet type 3 but not 2, and an empty job list
            // accepts none. Selected pieces are not left out, unlike in GetUnUsedEquipmentArray.
            if (job == petType || job == 0) return true;
        }
        return false;
    });
}

eng::Array* cvBag::GetUnUsedEquipmentArrayWithColorType(int color) const {
    return equipmentWhere(m_equipments, [color](const cvEquipItem* item) {
        const EquipmentTable_s* record = item->GetLocalInfo();
        return item->getHost_id() == 0 && record && record->equipment_color == color;
    });
}
