#include "battle/maps/cvStarrySkyLayer.h"


KX_REGISTER_LOADER("cvStarrySkyLayer", cvStarrySkyLayerLoader)

cvStarrySkyLayer* cvStarrySkyLayer::create() { return createScreen<cvStarrySkyLayer>(); }
