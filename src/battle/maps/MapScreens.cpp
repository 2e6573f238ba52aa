/*
 * Answers two questions for the map screens: where a point lies against a node, and which chapters
 * and worlds are unlocked. Unlocking rests on the server's progress records, matched to worlds
 * through the chapter table.
 */
#include "battle/maps/MapScreens.h"

#include "battle/maps/cvZoneMapLayer.h"

#include "base/table/CXmlReader.h"
#include "state/entity/InstDataTable.h"
#include "state/entity/InstanceSeverData.h"
#include <algorithm>

#include "engine/Dictionary.h"
#include "engine/Node.h"

bool IsWorldMapOpen(int worldId) {
    return CXmlReader::GetInstance()->GetWorldMapTable(worldId) && map_screens::WorldHasProgress(worldId);
}

namespace map_screens {

bool ContainsWorldPoint(const eng::Node* node, const eng::Point& point, float margin) {
    if (!node) return false;
    const eng::Size& size = node->getContentSize();
    const eng::Point a = node->convertToWorldSpace(eng::Point(0.0f, 0.0f));
    const eng::Point b = node->convertToWorldSpace(eng::Point(size.width, size.height));
    // Min and max are needed because a flipped node swaps its corners: with x corners 100 and 40
    // and margin 5, x must lie between 35 and 105, both excluded.
    return point.x > std::min(a.x, b.x) - margin && point.x < std::max(a.x, b.x) + margin &&
           point.y > std::min(a.y, b.y) - margin && point.y < std::max(a.y, b.y) + margin;
}

eng::Point WorldCentre(const eng::Node* node) {
    const eng::Size& size = node->getContentSize();
    return node->convertToWorldSpace(eng::Point(size.width / 2.0f, size.height / 2.0f));
}

bool HasProgress(int chapterId) { return InstanceSeverData::GetInst()->GetInstDataById(chapterId) != nullptr; }

bool WorldHasProgress(int worldId) {
    CXmlReader* tables = CXmlReader::GetInstance();
    eng::Dictionary* records = InstanceSeverData::GetInst()->GetInstData();
    if (!records) return false;
    for (const eng::Dictionary::Element& entry : *records) {
        auto* record = dynamic_cast<InstDataTable*>(entry.object);
        // A record of another type, or one whose chapter is not in the table, is skipped.
        const ZoneMapTable_s* chapter = record ? tables->GetZoneMapTable(record->getChapterId()) : nullptr;
        if (chapter && chapter->instance_id == worldId) return true;
    }
    return false;
}

void ReplaceWithZoneMap(eng::Node* screen, int worldId) {
    // Removal from the parent may drop the last reference, so this one keeps the screen alive
    // until the zone map has been created.
    screen->retain();
    screen->removeFromParent();
    cvZoneMapLayer::CreateWithWID(worldId);
    screen->release();
}

}  // namespace map_screens
