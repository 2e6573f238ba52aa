#include "screens/pets/cvRongluLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvRongluLayer", cvRongluLayerLoader)

cvRongluLayer* cvRongluLayer::create() { return createScreen<cvRongluLayer>(); }

void cvRongluLayer::ShowResult() { RecordPlaceholderCall("cvRongluLayer::ShowResult"); }
