#include "battle/maps/cvStarFubenLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvStarFubenLayer", cvStarFubenLayerLoader)

cvStarFubenLayer* cvStarFubenLayer::create() { return createScreen<cvStarFubenLayer>(); }

void cvStarFubenLayer::UpdataTerm() { RecordPlaceholderCall("cvStarFubenLayer::UpdataTerm"); }
