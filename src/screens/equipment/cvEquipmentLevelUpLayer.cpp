#include "screens/equipment/cvEquipmentLevelUpLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvEquipmentLevelUpLayer", cvEquipmentLevelUpLayerLoader)

cvEquipmentLevelUpLayer* cvEquipmentLevelUpLayer::create() { return createScreen<cvEquipmentLevelUpLayer>(); }

void cvEquipmentLevelUpLayer::RefleshPanelInfo() { RecordPlaceholderCall("cvEquipmentLevelUpLayer::RefleshPanelInfo"); }
