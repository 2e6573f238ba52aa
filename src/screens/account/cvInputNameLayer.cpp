#include "screens/account/cvInputNameLayer.h"


KX_REGISTER_LOADER("cvInputNameLayer", cvInputNameLayerLoader)

cvInputNameLayer* cvInputNameLayer::create() { return createScreen<cvInputNameLayer>(); }
