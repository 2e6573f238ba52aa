#include "screens/account/ServerListLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("ServerListLayer", ServerListLayerLoader)

ServerListLayer* ServerListLayer::create() { return createScreen<ServerListLayer>(); }

void ServerListLayer::UpdateServerList(eng::Array*) { RecordPlaceholderCall("ServerListLayer::UpdateServerList"); }
