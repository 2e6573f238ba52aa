#include "screens/cultivation/cvPersonXiulianLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvPersonXiulianLayer", cvPersonXiulianLayerLoader)

cvPersonXiulianLayer* cvPersonXiulianLayer::create() { return createScreen<cvPersonXiulianLayer>(); }

void cvPersonXiulianLayer::JdUpdate() { RecordPlaceholderCall("cvPersonXiulianLayer::JdUpdate"); }

void cvPersonXiulianLayer::XiDianUpdate() { RecordPlaceholderCall("cvPersonXiulianLayer::XiDianUpdate"); }
