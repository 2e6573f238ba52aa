#include "screens/home/cvMainScrollLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvMainScrollLayer", cvMainScrollLayerLoader)

cvMainScrollLayer* cvMainScrollLayer::create() { return createScreen<cvMainScrollLayer>(); }

void cvMainScrollLayer::IsBagFull() { RecordPlaceholderCall("cvMainScrollLayer::IsBagFull"); }
