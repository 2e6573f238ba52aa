/*
 * Get picks between the registered pointer and g_none on each call, so Register takes effect at
 * once.
 */
#include "network/FriendReplyPort.h"

namespace {
FriendReplyPort g_none;
FriendReplyPort* g_port = nullptr;
}  // namespace

void FriendReplyPort::Register(FriendReplyPort* port) { g_port = port; }

FriendReplyPort* FriendReplyPort::Get() { return g_port ? g_port : &g_none; }
