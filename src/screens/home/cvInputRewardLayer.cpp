#include "screens/home/cvInputRewardLayer.h"

KX_REGISTER_LOADER("cvInputRewardLayer", cvInputRewardLayerLoader)

cvInputRewardLayer* cvInputRewardLayer::create() { return createScreen<cvInputRewardLayer>(); }
