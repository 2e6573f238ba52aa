/*
 * Creates merchant goods and ties each to its table record. The record follows m_sysId only when
 * LoadMysteriousProductData runs, so a new id set through the setter needs that call after it.
 */
#include "state/entity/MysteriousManInfo.h"

#include "base/table/CXmlReader.h"

MysteriousManInfo* MysteriousManInfo::create() {
    MysteriousManInfo* goods = new MysteriousManInfo;
    goods->autorelease();
    return goods;
}

bool MysteriousManInfo::LoadMysteriousProductData() {
    m_record = CXmlReader::GetInstance()->GetMysteriousProductMapTable(m_sysId);
    return m_record != nullptr;
}

void MysteriousManInfo::UpdateData(const MysteriousManInfo* other) {
    if (!other) return;
    m_sysId = other->m_sysId;
    m_goodsId = other->m_goodsId;
    m_buys = other->m_buys;
    LoadMysteriousProductData();
}
