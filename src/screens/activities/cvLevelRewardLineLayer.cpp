#include "screens/activities/cvLevelRewardLineLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvLevelRewardLineLayer", cvLevelRewardLineLayerLoader)

cvLevelRewardLineLayer* cvLevelRewardLineLayer::create() { return createScreen<cvLevelRewardLineLayer>(); }

void cvLevelRewardLineLayer::ShowLvReward() { RecordPlaceholderCall("cvLevelRewardLineLayer::ShowLvReward"); }
