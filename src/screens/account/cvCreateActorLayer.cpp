#include "screens/account/cvCreateActorLayer.h"

#include <cstdlib>

#include "core/utils/PlaceholderCalls.h"
#include "engine/Clock.h"

KX_REGISTER_LOADER("cvCreateActorLayer", cvCreateActorLayerLoader)

cvCreateActorLayer* cvCreateActorLayer::create() { return createScreen<cvCreateActorLayer>(); }

cvCreateActorLayer::cvCreateActorLayer() : kxPlaceholderScreen("cvCreateActorLayer") {
    srand48(static_cast<long>(eng::Clock::milliseconds()));
}

void cvCreateActorLayer::UpdateDescPanel() { RecordPlaceholderCall("cvCreateActorLayer::UpdateDescPanel"); }
