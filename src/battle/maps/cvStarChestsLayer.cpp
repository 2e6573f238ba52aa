#include "battle/maps/cvStarChestsLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvStarChestsLayer", cvStarChestsLayerLoader)

cvStarChestsLayer* cvStarChestsLayer::create() { return createScreen<cvStarChestsLayer>(); }

void cvStarChestsLayer::showGoods() { RecordPlaceholderCall("cvStarChestsLayer::showGoods"); }
