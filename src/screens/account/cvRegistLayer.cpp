#include "screens/account/cvRegistLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvRegistLayer", cvRegistLayerLoader)

cvRegistLayer* cvRegistLayer::create() { return createScreen<cvRegistLayer>(); }

void cvRegistLayer::SetAccountAndPw(const std::string&, const std::string&) {
    RecordPlaceholderCall("cvRegistLayer::SetAccountAndPw");
}
