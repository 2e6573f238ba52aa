#include "screens/home/cvRewardTipLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvRewardTipLayer", cvRewardTipLayerLoader)

cvRewardTipLayer* cvRewardTipLayer::create() { return createScreen<cvRewardTipLayer>(); }

void cvRewardTipLayer::ShowRewardByKeyGiftId(int) { RecordPlaceholderCall("cvRewardTipLayer::ShowRewardByKeyGiftId"); }
