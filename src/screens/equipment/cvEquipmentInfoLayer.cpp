#include "screens/equipment/cvEquipmentInfoLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvEquipmentInfoLayer", cvEquipmentInfoLayerLoader)

cvEquipmentInfoLayer* cvEquipmentInfoLayer::create() { return createScreen<cvEquipmentInfoLayer>(); }

void cvEquipmentInfoLayer::RefreshPanel() { RecordPlaceholderCall("cvEquipmentInfoLayer::RefreshPanel"); }

void cvEquipmentInfoLayer::SetHunYuInfo() { RecordPlaceholderCall("cvEquipmentInfoLayer::SetHunYuInfo"); }
