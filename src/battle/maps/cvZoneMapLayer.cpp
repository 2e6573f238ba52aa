#include "battle/maps/cvZoneMapLayer.h"

#include <string>

#include "core/utils/PlaceholderCalls.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/kxZoneMapOpenPort.h"

KX_REGISTER_LOADER("cvZoneMapLayer", cvZoneMapLayerLoader)

namespace {

// Item frames are drawn larger while the zone map is open.
class ZoneMapOpen : public kxZoneMapOpenPort {
public:
    bool IsZoneMapOpen() override { return kxUIMgr::FindUI<cvZoneMapLayer>() != nullptr; }
};

ZoneMapOpen g_zoneMapOpen;
const bool kZoneMapPortRegistered = (kxZoneMapOpenPort::Register(&g_zoneMapOpen), true);

}  // namespace

cvZoneMapLayer* cvZoneMapLayer::create() { return createScreen<cvZoneMapLayer>(); }

cvZoneMapLayer* cvZoneMapLayer::CreateWithWID(int worldId) {
    RecordPlaceholderCall("cvZoneMapLayer::CreateWithWID " + std::to_string(worldId));
    cvZoneMapLayer* screen = dynamic_cast<cvZoneMapLayer*>(kxUIMgr::CreateUI(kLayoutFile, 16));
    if (screen) screen->mWorldId = worldId;
    return screen;
}

void cvZoneMapLayer::ChangeTiLi() { RecordPlaceholderCall("cvZoneMapLayer::ChangeTiLi"); }
