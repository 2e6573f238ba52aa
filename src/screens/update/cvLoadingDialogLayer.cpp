#include "screens/update/cvLoadingDialogLayer.h"


KX_REGISTER_LOADER("cvLoadingDialogLayer", cvLoadingDialogLayerLoader)

cvLoadingDialogLayer* cvLoadingDialogLayer::create() { return createScreen<cvLoadingDialogLayer>(); }
