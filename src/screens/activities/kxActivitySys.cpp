/*
 * Rebuilds the shared activity list by copying each table record into a new ActivityInfo. The
 * table must be loaded first, as later changes to it don't reach the list until the next call.
 */
#include "screens/activities/kxActivitySys.h"

#include "base/table/CXmlReader.h"
#include "engine/Array.h"
#include "screens/activities/ActivityInfo.h"

eng::Array* kxActivitySys::mActivityList = nullptr;

void kxActivitySys::initActivityList() {
    eng::Array* list = eng::Array::create();
    for (const auto& entry : CXmlReader::GetInstance()->GetActivityTableMap()) {
        const ActivityTable_s& record = entry.second;
        ActivityInfo* info = ActivityInfo::create();
        info->setActivityId(record.id);
        info->setActivityName(record.name);
        info->setActivityDesc(record.desc);
        info->setActivityResource(record.resource);
        info->setActivityStart1(record.start1);
        info->setActivityStart2(record.start2);
        info->setActivityValid1(record.valid1);
        info->setActivityValid2(record.valid2);
        info->setOpenLevel(record.open_level);
        list->addObject(info);
    }
    // Swapped in only once filled, so mActivityList never points to a half-built list.
    eng::assignRetained(mActivityList, list);
}
