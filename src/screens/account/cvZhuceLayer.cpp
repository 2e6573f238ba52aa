#include "screens/account/cvZhuceLayer.h"

KX_REGISTER_LOADER("cvZhuceLayer", cvZhuceLayerLoader)

cvZhuceLayer* cvZhuceLayer::create() { return createScreen<cvZhuceLayer>(); }
