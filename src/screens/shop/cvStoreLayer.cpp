#include "screens/shop/cvStoreLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvStoreLayer", cvStoreLayerLoader)

cvStoreLayer* cvStoreLayer::create() { return createScreen<cvStoreLayer>(); }

void cvStoreLayer::RefreshUI() { RecordPlaceholderCall("cvStoreLayer::RefreshUI"); }
