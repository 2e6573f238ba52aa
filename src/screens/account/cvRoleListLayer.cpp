#include "screens/account/cvRoleListLayer.h"

KX_REGISTER_LOADER("cvRoleListLayer", cvRoleListLayerLoader)

cvRoleListLayer* cvRoleListLayer::create() { return createScreen<cvRoleListLayer>(); }
