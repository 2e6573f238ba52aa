/*
 * Copies the helper table's records into a new shared list of SmallHelperInfo objects, which stays
 * a snapshot until the next call.
 */
#include "screens/activities/kxSmallHelperSys.h"

#include "base/table/CXmlReader.h"
#include "engine/Array.h"
#include "screens/activities/SmallHelperInfo.h"

eng::Array* kxSmallHelperSys::mSmallHelperList = nullptr;

void kxSmallHelperSys::initSmallHelperList() {
    eng::Array* list = eng::Array::create();
    for (const auto& entry : CXmlReader::GetInstance()->GetSmallHelperTableMap()) {
        const SmallHelperTable_s& record = entry.second;
        SmallHelperInfo* info = SmallHelperInfo::create();
        info->setSmallHelperId(record.id);
        info->setSmallHelpertype(record.type);
        info->setSmallHelperButton(record.button);
        info->setSmallHelperName(record.name);
        info->setSmallHelperDescription(record.description);
        list->addObject(info);
    }
    // Replaces the old list after the loop, so readers of the static pointer see either the old
    // list or the complete new one.
    eng::assignRetained(mSmallHelperList, list);
}
