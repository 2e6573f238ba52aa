#include "screens/pets/cvChooseShiLingLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvChooseShiLingLayer", cvChooseShiLingLayerLoader)

cvChooseShiLingLayer* cvChooseShiLingLayer::create() { return createScreen<cvChooseShiLingLayer>(); }

void cvChooseShiLingLayer::SetPingBiList(const std::vector<int>& petIds) { mPingBiList = petIds; }

void cvChooseShiLingLayer::GuideLoop(int step) {
    (void)step;
    RecordPlaceholderCall("cvChooseShiLingLayer::GuideLoop");
}
