#pragma once
// The player's record of one kind of card draw: the last draw time and the
// free draws left.
#include "engine/Ref.h"

namespace cl {
class CltLotteryData;
}
struct LotteryTable_s;

class kxLottery : public eng::Ref {
public:
    // A new autoreleased record with every number 0.
    static kxLottery* Create();

    virtual bool init() { return true; }
    // The draw kind (lottery-table id).
    virtual int getSysId() const { return m_sysId; }
    virtual void setSysId(int id) { m_sysId = id; }
    // Seconds.
    virtual int getLasttime() const { return m_lasttime; }
    virtual void setLasttime(int seconds) { m_lasttime = seconds; }
    virtual int getFreecount() const { return m_freecount; }
    virtual void setFreecount(int count) { m_freecount = count; }

    // The message's numbers, then the table record. Always true.
    bool ParseCltLotteryData(const cl::CltLotteryData& data);
    // Takes the other's last draw time and free draws; kind and record stay.
    void UpdateData(const kxLottery* other);
    // Looks the lottery-table record up; whether it was found.
    bool LoadLotteryLocalData();
    const LotteryTable_s* GetLotteryLocalData() const { return m_record; }

protected:
    kxLottery() = default;

    int m_sysId = 0;
    int m_lasttime = 0;
    int m_freecount = 0;
    const LotteryTable_s* m_record = nullptr;
};
