#include "battle/view/cvPlanishLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvPlanishLayer", cvPlanishLayerLoader)

cvPlanishLayer* cvPlanishLayer::create() { return createScreen<cvPlanishLayer>(); }

void cvPlanishLayer::UpdateUI(int a, int b, int c) {
    (void)a;
    (void)b;
    (void)c;
    RecordPlaceholderCall("cvPlanishLayer::UpdateUI");
}
