#include "screens/activities/cvHostelLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvHostelLayer", cvHostelLayerLoader)

cvHostelLayer* cvHostelLayer::create() { return createScreen<cvHostelLayer>(); }

void cvHostelLayer::UpdataUI() { RecordPlaceholderCall("cvHostelLayer::UpdataUI"); }
