/*
 * Fills a constellation's progress from a server message or from another object; the table record
 * is looked up separately, by the sky id held at that moment.
 */
#include "state/entity/kxStarrySky.h"

#include "base/table/CXmlReader.h"
#include "protos/CltBattle.pb.h"

kxStarrySky* kxStarrySky::Create() {
    kxStarrySky* sky = new kxStarrySky;
    sky->init();
    sky->autorelease();
    return sky;
}

bool kxStarrySky::ParseCltStarrySkyData(const cl::CltConstellation& data) {
    mSkyId = static_cast<int>(data.constellation_id());
    mResetCount = static_cast<int>(data.reset_count());
    return true;
}

void kxStarrySky::UpdateStarryData(const kxStarrySky* other) {
    if (!other) return;
    // mRecord is not copied or refreshed, so a changed id needs LoadStarrySkyLocalData again.
    mSkyId = other->getSkyId();
    mResetCount = other->getResetCount();
}

bool kxStarrySky::LoadStarrySkyLocalData() {
    mRecord = CXmlReader::GetInstance()->GetConstellationMapTable(mSkyId);
    return mRecord != nullptr;
}
