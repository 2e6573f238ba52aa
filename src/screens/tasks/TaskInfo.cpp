/*
 * Makes task entries that need a retain to outlive the autorelease pool.
 */
#include "screens/tasks/TaskInfo.h"

TaskInfo* TaskInfo::create() {
    TaskInfo* info = new TaskInfo;
    info->autorelease();
    return info;
}
