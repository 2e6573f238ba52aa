#include "battle/maps/cvStarrySkyLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvStarrySkyLayer", cvStarrySkyLayerLoader)

cvStarrySkyLayer* cvStarrySkyLayer::create() { return createScreen<cvStarrySkyLayer>(); }

void cvStarrySkyLayer::UpdataStarryDate() { RecordPlaceholderCall("cvStarrySkyLayer::UpdataStarryDate"); }

void cvStarrySkyLayer::UpdataResNum() { RecordPlaceholderCall("cvStarrySkyLayer::UpdataResNum"); }

void cvStarrySkyLayer::UpdataRYState() { RecordPlaceholderCall("cvStarrySkyLayer::UpdataRYState"); }
