#include "screens/home/cvBaseMainViewLayer.h"


KX_REGISTER_LOADER("cvBaseMainViewLayer", cvBaseMainViewLayerLoader)

cvBaseMainViewLayer* cvBaseMainViewLayer::create() { return createScreen<cvBaseMainViewLayer>(); }
