#include "screens/merchant/cvMysteriousBusinessmanLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvMysteriousBusinessmanLayer", cvMysteriousBusinessmanLayerLoader)

cvMysteriousBusinessmanLayer* cvMysteriousBusinessmanLayer::create() {
    return createScreen<cvMysteriousBusinessmanLayer>();
}

void cvMysteriousBusinessmanLayer::GetUpdataArrat() {
    RecordPlaceholderCall("cvMysteriousBusinessmanLayer::GetUpdataArrat");
}
