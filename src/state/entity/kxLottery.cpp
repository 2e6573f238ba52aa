/*
 * Fills a draw record from a server message and ties it to its table row by id; later updates copy
 * only the two changing numbers.
 */
#include "state/entity/kxLottery.h"

#include "base/table/CXmlReader.h"
#include "protos/CltLottery.pb.h"

kxLottery* kxLottery::Create() {
    kxLottery* lottery = new kxLottery;
    lottery->init();
    lottery->autorelease();
    return lottery;
}

bool kxLottery::ParseCltLotteryData(const cl::CltLotteryData& data) {
    m_sysId = static_cast<int>(data.sys_id());
    m_lasttime = static_cast<int>(data.last_draw_time_sec());
    m_freecount = static_cast<int>(data.free_count());
    // Needs the id set above. A failed lookup leaves the record null without changing the result.
    LoadLotteryLocalData();
    return true;
}

void kxLottery::UpdateData(const kxLottery* other) {
    if (!other) return;
    m_lasttime = other->m_lasttime;
    m_freecount = other->m_freecount;
}

bool kxLottery::LoadLotteryLocalData() {
    m_record = CXmlReader::GetInstance()->GetLotteryTable(m_sysId);
    return m_record != nullptr;
}
