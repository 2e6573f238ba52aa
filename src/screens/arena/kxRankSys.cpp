/*
 * Builds a fixed list of sample records in one static array, which later calls empty and refill in
 * place, so a pointer to it stays valid.
 */
#include "screens/arena/kxRankSys.h"

#include <string>

#include "engine/Array.h"
#include "screens/arena/RankInfo.h"

eng::Array* kxRankSys::mRankList = nullptr;

void kxRankSys::initRankList() {
    if (!mRankList) {
        mRankList = eng::Array::create();
        // The extra reference keeps the array alive between calls; nothing here releases it.
        mRankList->retain();
    }
    mRankList->removeAllObjects();
    for (int i = 0; i < kRecords; ++i) {
        RankInfo* info = RankInfo::create();
        info->setRankId(i);
        info->setPlayerName(kNamePrefix + std::to_string(i));
        info->setRankNum(kRecords - i);
        info->setGrade(30 - i);
        info->setGrowingRate(kRecords - i);
        info->setGloryScore(9999 - 100 * i);
        mRankList->addObject(info);
    }
}
