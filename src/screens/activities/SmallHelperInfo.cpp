/*
 * Makes blank helper entries, which live on only if a holder retains them.
 */
#include "screens/activities/SmallHelperInfo.h"

SmallHelperInfo* SmallHelperInfo::create() {
    SmallHelperInfo* info = new SmallHelperInfo;
    info->autorelease();
    return info;
}
