#include "screens/friends/cvChatFindLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvChatFindLayer", cvChatFindLayerLoader)

cvChatFindLayer* cvChatFindLayer::create() { return createScreen<cvChatFindLayer>(); }

void cvChatFindLayer::UpdateSeekFriends() { RecordPlaceholderCall("cvChatFindLayer::UpdateSeekFriends"); }
