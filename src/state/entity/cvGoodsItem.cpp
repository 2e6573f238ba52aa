/*
 * Fills a stack of goods from a server message or from another stack, and ties it to its
 * goods-table record. Both ways end in LoadGoodsLocalData, because the type and the icon name are
 * read from the cached record.
 */
#include "state/entity/cvGoodsItem.h"

#include "base/table/CXmlReader.h"
#include "protos/CltRepository.pb.h"

cvGoodsItem* cvGoodsItem::Create() {
    cvGoodsItem* item = new cvGoodsItem;
    item->init();
    item->autorelease();
    return item;
}

bool cvGoodsItem::ParseCltGoods(const cl::GoodsData& data) {
    m_uniqueId = static_cast<int>(data.id());
    m_sysId = static_cast<int>(data.sys_id());
    m_count = static_cast<int>(data.repeat_num());
    m_newCount = m_count;
    // ChangeData leaves this count alone, so after a change from 5 to 8 it still reads 5 while the
    // new count reads 8.
    m_nowCount = m_count;
    m_hostId = static_cast<int>(data.host_id());
    m_hostPos = static_cast<int>(data.host_pos());
    m_level = static_cast<int>(data.level());
    m_locked = data.lock() != 0;
    LoadGoodsLocalData();
    return true;
}

bool cvGoodsItem::ChangeData(const cvGoodsItem* other) {
    if (!other) return false;
    m_uniqueId = other->m_uniqueId;
    m_count = other->m_count;
    m_locked = other->m_locked;
    m_sysId = other->m_sysId;
    m_hostId = other->m_hostId;
    m_hostPos = other->m_hostPos;
    m_newCount = other->m_count;
    return LoadGoodsLocalData();
}

bool cvGoodsItem::LoadGoodsLocalData() {
    // The record is cached, so this must run again after each change of the table id.
    m_record = CXmlReader::GetInstance()->GetGoodsTable(m_sysId);
    return m_record != nullptr;
}

int cvGoodsItem::GetGoodsType() const { return m_record ? m_record->type : 0; }

std::string cvGoodsItem::GetItemIconStr() const { return m_record ? m_record->resource + ".png" : std::string(); }
