/*
 * Holds what the player has bought and answers what may still be bought. Product updates fill the
 * bought counts; the product table supplies limits, sale windows and role conditions, and
 * IsProductCanBuy combines them all. Purchases go out as requests, and the counts here change only
 * through AddHavedBuyThing, not when a request is sent. InitTableData separately sorts product ids
 * into two lists by type.
 */
#include "state/entity/cvStore.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "base/table/CXmlReader.h"
#include "base/table/StringParsing.h"
#include "engine/Array.h"
#include "engine/Clock.h"
#include "engine/Dictionary.h"
#include "engine/Integer.h"
#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/kxMsgMgr.h"
#include "protos/CltMall.pb.h"
#include "state/entity/cvSaleTime.h"
#include "state/entity/kxPlayerSessionPort.h"

namespace {

constexpr int kAttrVip = 0;
constexpr int kAttrLevel = 1;

}  // namespace

cvStore* cvStore::Create() {
    cvStore* store = new cvStore;
    store->init();
    store->autorelease();
    return store;
}

cvStore::cvStore() : m_bought(eng::Dictionary::create()), m_list0(eng::Array::create()), m_list1(eng::Array::create()) {
    m_bought->retain();
    m_list0->retain();
    m_list1->retain();
}

cvStore::~cvStore() {
    eng::releaseAndClear(m_bought);
    eng::releaseAndClear(m_list0);
    eng::releaseAndClear(m_list1);
}

void cvStore::ParseProductUpdate(const cl::CltProductUpdate& update) {
    for (const cl::ProductData& data : update.product_data()) {
        // A count beyond the int range is kept as the largest int, never as a negative one.
        const int bought = static_cast<int>(std::min<uint32_t>(data.buys(), INT_MAX));
        // The count replaces the stored one rather than adding to it, so the message must carry
        // the total bought.
        AddHavedBuyThing(static_cast<int>(data.sys_id()), bought);
    }
}

void cvStore::AddHavedBuyThing(int productId, int count) { m_bought->setObject(eng::Integer::create(count), productId); }

int cvStore::GetLlimitThingHavedBuyCount(int productId) const {
    eng::Integer* count = static_cast<eng::Integer*>(m_bought->objectForKey(static_cast<long long>(productId)));
    // A product with no entry has not been reported as bought, which counts as 0.
    return count ? count->getValue() : 0;
}

const ProductTable_s* cvStore::GetProductTable(int productId) const {
    return CXmlReader::GetInstance()->GetProductTable(productId);
}

int cvStore::GetCanBuyCount(int productId) const {
    const ProductTable_s* product = GetProductTable(productId);
    if (!product) return 0;
    // A limit of 0 means no limit, so callers must test for kUnlimited before treating the answer
    // as a quantity.
    if (product->limit_num == 0) return kUnlimited;
    // A player who has bought beyond the limit has none left, never a negative
    // count; a remainder beyond the int range is the largest int.
    const long long left = static_cast<long long>(product->limit_num) - GetLlimitThingHavedBuyCount(productId);
    // With a limit of 5 and 7 bought, left is -2 and the answer 0. The subtraction is done in long
    // long so that it cannot overflow first.
    return static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
}

bool cvStore::IsProductCanBuy(int productId, int level, int vipLevel) const {
    const ProductTable_s* product = GetProductTable(productId);
    if (!product) return false;
    if (!IsProductCanBuyByAttr(product->limit_role_attr, level, vipLevel)) return false;
    // Time types 1 and 3 skip the window test, so their time texts are not read here. Type 0 is
    // checked as a daily window and any other type as a dated one.
    if (product->limit_time_type != 1 && product->limit_time_type != 3 &&
        !IsInTime(product->limit_begin_time, product->limit_end_time, product->limit_time_type)) {
        return false;
    }
    if (product->limit_num == 0) return true;
    return GetLlimitThingHavedBuyCount(productId) < product->limit_num;
}

bool cvStore::IsProductCanBuyByAttr(const std::vector<int>& attr, int level, int vipLevel) {
    // The list is a pair of kind and minimum; anything shorter sets no condition. For example {1,
    // 30} asks for level 30, and {0, 3} for VIP level 3.
    if (attr.size() < 2) return true;
    switch (attr[0]) {
        case kAttrVip:
            return vipLevel >= attr[1];
        case kAttrLevel:
            return level >= attr[1];
        default:
            // An unknown kind does not block the purchase.
            return true;
    }
}

bool cvStore::IsInTime(const std::string& begin, const std::string& end, int timeType) {
    // Sale windows are the server's: compare them with the server-corrected clock.
    const long long serverNow = eng::Clock::secondsSince1970() + kxPlayerSessionPort::Get()->ServerTimeOffset();
    return IsInTime(begin, end, timeType, serverNow);
}

bool cvStore::IsInTime(const std::string& begin, const std::string& end, int timeType, long long now) {
    // A window that cvSaleTime refuses is not open, so a product with a malformed time text cannot
    // be bought.
    return cvSaleTime::At(begin, end, timeType, now).open;
}

std::string cvStore::GetLimitTimeStr(const std::string& time, int kind) {
    std::vector<std::string> parts;
    SplitString(time, ',', &parts);
    // Fewer than five parts give an empty text, which keeps the indexing below in range.
    if (parts.size() < 5) return std::string();
    if (kind == 0) return parts[3] + ":" + parts[4];
    // The parts are joined as written: "2024,05,01,10,30" gives "2024-05-01 10:30" for kind 2 and
    // "10:30" for kind 0.
    if (kind == 2) return parts[0] + "-" + parts[1] + "-" + parts[2] + " " + parts[3] + ":" + parts[4];
    return std::string();
}

void cvStore::InitTableData() {
    if (m_listsBuilt) return;
    // The lists are built once per store, so repeated calls add no duplicates. The product table
    // must be loaded before the first call, since later changes to it are not picked up.
    m_listsBuilt = true;
    for (const auto& entry : CXmlReader::GetInstance()->GetProductTableMap()) {
        if (entry.second.type == 0) m_list0->addObject(eng::Integer::create(entry.first));
        if (entry.second.type == 1) m_list1->addObject(eng::Integer::create(entry.first));
    }
}

void cvStore::BuyGoods(int productId, int count) {
    // The lambda captures the arguments by reference, so it must run before this call returns. No
    // limit or window is tested here; that is what IsProductCanBuy is for.
    kxMsgMgr::SendRequest([&](Packet* packet) { return MessageBuilder::CreateBuyThing(packet, productId, count); });
}

void cvStore::BuySomething(int productId, int count) { BuyGoods(productId, count); }
