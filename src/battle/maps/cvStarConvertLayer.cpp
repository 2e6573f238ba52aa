#include "battle/maps/cvStarConvertLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvStarConvertLayer", cvStarConvertLayerLoader)

cvStarConvertLayer* cvStarConvertLayer::create() { return createScreen<cvStarConvertLayer>(); }

void cvStarConvertLayer::UpdataConvertArrat() { RecordPlaceholderCall("cvStarConvertLayer::UpdataConvertArrat"); }
