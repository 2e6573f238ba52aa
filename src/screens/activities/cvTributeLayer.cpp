#include "screens/activities/cvTributeLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvTributeLayer", cvTributeLayerLoader)

cvTributeLayer* cvTributeLayer::create() { return createScreen<cvTributeLayer>(); }

void cvTributeLayer::UpdataUI() { RecordPlaceholderCall("cvTributeLayer::UpdataUI"); }

void cvTributeLayer::ShowReward() { RecordPlaceholderCall("cvTributeLayer::ShowReward"); }

void cvTributeLayer::ShowTip() { RecordPlaceholderCall("cvTributeLayer::ShowTip"); }
