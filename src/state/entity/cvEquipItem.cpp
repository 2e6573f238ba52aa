/*
 * Fills one piece of equipment from a server message and finds its table record. Create comes
 * first, then ParseCltEquips; a default item has table id 0.
 */
#include "state/entity/cvEquipItem.h"

#include "base/table/CXmlReader.h"
#include "protos/CltRepository.pb.h"

cvEquipItem* cvEquipItem::Create() {
    cvEquipItem* item = new cvEquipItem;
    item->init();
    item->autorelease();
    return item;
}

bool cvEquipItem::ParseCltEquips(const cl::EquipmentData& data) {
    m_id = static_cast<int>(data.id());
    m_sysId = static_cast<int>(data.sys_id());
    m_grade = static_cast<int>(data.grade());
    m_class = static_cast<int>(data.class_());
    m_lock = static_cast<int>(data.lock());
    m_hostId = static_cast<int>(data.host_id());
    for (const cl::CltItem& attr : data.base_attr()) {
        m_baseAttrs.insert({static_cast<int>(attr.label()), static_cast<int>(attr.value())});
    }
    // The loop below only appends, so the old jades go first.
    m_soulJades.clear();
    for (uint32_t jade : data.soul_jade_sys_id()) m_soulJades.push_back(static_cast<int>(jade));
    return true;
}

// Looked up on each call, so a changed table id takes effect at once.
const EquipmentTable_s* cvEquipItem::GetLocalInfo() const { return CXmlReader::GetInstance()->GetEquipmentTable(m_sysId); }
