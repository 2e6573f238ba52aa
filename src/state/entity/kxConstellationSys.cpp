#include "state/entity/kxConstellationSys.h"

#include "base/table/CXmlReader.h"
#include "engine/Array.h"
#include "state/entity/ConstellationInfo.h"

eng::Array* kxConstellationSys::mConstellationList = nullptr;

void kxConstellationSys::initConstellationList() {
    eng::Array* list = eng::Array::create();
    // Walks the table's records rather than the ids 1 .. record count, so a
    // table with a gap in its ids loses none of its constellations.
    for (const auto& entry : CXmlReader::GetInstance()->GetConstellationTableMap()) {
        const ConstellationTable_s& record = entry.second;
        ConstellationInfo* info = ConstellationInfo::create();
        info->setConstellationId(record.id);
        info->setConstellationName(record.name);
        info->setDescription(record.description);
        info->setResource(record.resource);
        info->setOpenWeekDate(record.open_week_date);
        info->setMaxReset(record.max_reset);
        list->addObject(info);
    }
    eng::assignRetained(mConstellationList, list);
}
