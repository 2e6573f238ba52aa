#include "battle/maps/cvZoneMapLayer.h"

#include <string>

#include "core/utils/PlaceholderCalls.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvZoneMapLayer", cvZoneMapLayerLoader)

cvZoneMapLayer* cvZoneMapLayer::create() { return createScreen<cvZoneMapLayer>(); }

cvZoneMapLayer* cvZoneMapLayer::CreateWithWID(int worldId) {
    RecordPlaceholderCall("cvZoneMapLayer::CreateWithWID " + std::to_string(worldId));
    cvZoneMapLayer* screen = dynamic_cast<cvZoneMapLayer*>(kxUIMgr::CreateUI(kLayoutFile, 16));
    if (screen) screen->mWorldId = worldId;
    return screen;
}

void cvZoneMapLayer::ChangeTiLi() { RecordPlaceholderCall("cvZoneMapLayer::ChangeTiLi"); }
