#include "screens/shop/cvStorePayLayer.h"

KX_REGISTER_LOADER("cvStorePayLayer", cvStorePayLayerLoader)

cvStorePayLayer* cvStorePayLayer::create() { return createScreen<cvStorePayLayer>(); }
