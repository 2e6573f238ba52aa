#include "screens/raid/cvLiangCheLayer.h"


KX_REGISTER_LOADER("cvLiangCheLayer", cvLiangCheLayerLoader)

cvLiangCheLayer* cvLiangCheLayer::create() { return createScreen<cvLiangCheLayer>(); }
