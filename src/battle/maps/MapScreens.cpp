#include "battle/maps/MapScreens.h"

#include "core/entity/InstDataTable.h"
#include "core/entity/InstanceSeverData.h"
#include "core/table/CXmlReader.h"
#include "engine/Dictionary.h"

bool IsWorldMapOpen(int worldId) {
    CXmlReader* tables = CXmlReader::GetInstance();
    if (!tables->GetWorldMapTable(worldId)) return false;
    eng::Dictionary* records = InstanceSeverData::GetInst()->GetInstData();
    if (!records) return false;
    for (const eng::Dictionary::Element& entry : *records) {
        auto* record = dynamic_cast<InstDataTable*>(entry.object);
        const ZoneMapTable_s* chapter = record ? tables->GetZoneMapTable(record->getChapterId()) : nullptr;
        if (chapter && chapter->instance_id == worldId) return true;
    }
    return false;
}

namespace map_screens {

bool HasProgress(int chapterId) { return InstanceSeverData::GetInst()->GetInstDataById(chapterId) != nullptr; }

std::string FormatInts(const std::string& text, std::initializer_list<int> values) {
    std::string out;
    auto next = values.begin();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'd' && next != values.end()) {
            out += std::to_string(*next++);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace map_screens
