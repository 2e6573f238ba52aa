#include "screens/arena/cvPvpLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvPvpLayer", cvPvpLayerLoader)

cvPvpLayer* cvPvpLayer::create() { return createScreen<cvPvpLayer>(); }

void cvPvpLayer::UpdatePvpUI() { RecordPlaceholderCall("cvPvpLayer::UpdatePvpUI"); }

void cvPvpLayer::GetTime() { RecordPlaceholderCall("cvPvpLayer::GetTime"); }

void cvPvpLayer::UpdataCoolingTime(long) { RecordPlaceholderCall("cvPvpLayer::UpdataCoolingTime"); }
