#include "screens/activities/cvLevelRewardLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvLevelRewardLayer", cvLevelRewardLayerLoader)

cvLevelRewardLayer* cvLevelRewardLayer::create() { return createScreen<cvLevelRewardLayer>(); }

void cvLevelRewardLayer::UpdataUI() { RecordPlaceholderCall("cvLevelRewardLayer::UpdataUI"); }
