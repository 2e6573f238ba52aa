#include "screens/bag/cvBagLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvBagLayer", cvBagLayerLoader)

cvBagLayer* cvBagLayer::create() { return createScreen<cvBagLayer>(); }

void cvBagLayer::UpdateData() { RecordPlaceholderCall("cvBagLayer::UpdateData"); }
