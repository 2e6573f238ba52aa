#include "screens/cards/cvCardInfoMainLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvCardInfoMainLayer", cvCardInfoMainLayerLoader)

cvCardInfoMainLayer* cvCardInfoMainLayer::create() { return createScreen<cvCardInfoMainLayer>(); }

void cvCardInfoMainLayer::UpdateData() { RecordPlaceholderCall("cvCardInfoMainLayer::UpdateData"); }
