#include "screens/merchant/cvMysteriousBuyLayer.h"

KX_REGISTER_LOADER("cvMysteriousBuyLayer", cvMysteriousBuyLayerLoader)

cvMysteriousBuyLayer* cvMysteriousBuyLayer::create() { return createScreen<cvMysteriousBuyLayer>(); }
