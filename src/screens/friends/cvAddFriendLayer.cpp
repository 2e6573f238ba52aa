#include "screens/friends/cvAddFriendLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvAddFriendLayer", cvAddFriendLayerLoader)

cvAddFriendLayer* cvAddFriendLayer::create() { return createScreen<cvAddFriendLayer>(); }

void cvAddFriendLayer::ShowData(int) { RecordPlaceholderCall("cvAddFriendLayer::ShowData"); }
