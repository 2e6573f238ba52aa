#include "screens/spirit/cvShilingLevelUpLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvShilingLevelUpLayer", cvShilingLevelUpLayerLoader)

cvShilingLevelUpLayer* cvShilingLevelUpLayer::create() { return createScreen<cvShilingLevelUpLayer>(); }

void cvShilingLevelUpLayer::SetTips(int) { RecordPlaceholderCall("cvShilingLevelUpLayer::SetTips"); }

void cvShilingLevelUpLayer::SetLingQiZhi() { RecordPlaceholderCall("cvShilingLevelUpLayer::SetLingQiZhi"); }
