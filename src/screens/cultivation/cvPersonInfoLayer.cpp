#include "screens/cultivation/cvPersonInfoLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvPersonInfoLayer", cvPersonInfoLayerLoader)

cvPersonInfoLayer* cvPersonInfoLayer::create() { return createScreen<cvPersonInfoLayer>(); }

void cvPersonInfoLayer::UpdateUI() { RecordPlaceholderCall("cvPersonInfoLayer::UpdateUI"); }

void cvPersonInfoLayer::ShowTimeResult() { RecordPlaceholderCall("cvPersonInfoLayer::ShowTimeResult"); }
