#include "screens/arena/cvPvpLayer.h"


KX_REGISTER_LOADER("cvPvpLayer", cvPvpLayerLoader)

cvPvpLayer* cvPvpLayer::create() { return createScreen<cvPvpLayer>(); }
