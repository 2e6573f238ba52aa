#include "screens/friends/cvChatLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvChatLayer", cvChatLayerLoader)

cvChatLayer* cvChatLayer::create() { return createScreen<cvChatLayer>(); }

void cvChatLayer::RefreshFriendList() { RecordPlaceholderCall("cvChatLayer::RefreshFriendList"); }
