/*
 * Makes blank activity records that the autorelease pool frees unless someone retains them.
 */
#include "screens/activities/ActivityInfo.h"

ActivityInfo* ActivityInfo::create() {
    ActivityInfo* info = new ActivityInfo;
    info->autorelease();
    return info;
}
