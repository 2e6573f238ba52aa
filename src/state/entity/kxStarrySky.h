#pragma once
// The player's progress on one constellation of the star sky.
#include "engine/Ref.h"

namespace cl {
class CltConstellation;
}
struct ConstellationTable_s;

class kxStarrySky : public eng::Ref {
public:
    // A new autoreleased record.
    static kxStarrySky* Create();

    virtual bool init() { return true; }
    // The constellation id.
    virtual int getSkyId() const { return mSkyId; }
    virtual void setSkyId(int id) { mSkyId = id; }
    // The resets used.
    virtual int getResetCount() const { return mResetCount; }
    virtual void setResetCount(int count) { mResetCount = count; }

    // Sky id and reset count of the message; true.
    bool ParseCltStarrySkyData(const cl::CltConstellation& data);
    // Copies the other's sky id and reset count.
    void UpdateStarryData(const kxStarrySky* other);
    // Looks the constellation record of the sky id up; whether it was found.
    bool LoadStarrySkyLocalData();
    const ConstellationTable_s* GetStarrySkyLocalData() const { return mRecord; }

protected:
    kxStarrySky() = default;

    int mSkyId = 0;
    int mResetCount = 0;
    const ConstellationTable_s* mRecord = nullptr;
};
