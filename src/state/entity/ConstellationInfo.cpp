/*
 * Creates autoreleased records; a caller must retain one to keep it.
 */
#include "state/entity/ConstellationInfo.h"

ConstellationInfo* ConstellationInfo::create() {
    ConstellationInfo* info = new ConstellationInfo;
    info->autorelease();
    return info;
}
