#include "screens/account/cvCreateActorLayer.h"


KX_REGISTER_LOADER("cvCreateActorLayer", cvCreateActorLayerLoader)

cvCreateActorLayer* cvCreateActorLayer::create() { return createScreen<cvCreateActorLayer>(); }
