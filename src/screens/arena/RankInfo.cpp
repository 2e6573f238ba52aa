/*
 * Creates autoreleased ranking records; whoever keeps one must retain it.
 */
#include "screens/arena/RankInfo.h"

RankInfo* RankInfo::create() {
    RankInfo* info = new RankInfo;
    info->autorelease();
    return info;
}
