#include "screens/arena/cvPvpDuihuanLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvPvpDuihuanLayer", cvPvpDuihuanLayerLoader)

cvPvpDuihuanLayer* cvPvpDuihuanLayer::create() { return createScreen<cvPvpDuihuanLayer>(); }

void cvPvpDuihuanLayer::showGoods() { RecordPlaceholderCall("cvPvpDuihuanLayer::showGoods"); }
