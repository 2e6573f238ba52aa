#include "screens/equipment/cvEquipmentInlayLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvEquipmentInlayLayer", cvEquipmentInlayLayerLoader)

cvEquipmentInlayLayer* cvEquipmentInlayLayer::create() { return createScreen<cvEquipmentInlayLayer>(); }

void cvEquipmentInlayLayer::UpdateInlayGrids() { RecordPlaceholderCall("cvEquipmentInlayLayer::UpdateInlayGrids"); }
