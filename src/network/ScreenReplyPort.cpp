/*
 * Hands out the last registered port, or a do-nothing one while none is set.
 */
#include "network/ScreenReplyPort.h"

namespace {
ScreenReplyPort g_none;
ScreenReplyPort* g_port = nullptr;
}  // namespace

void ScreenReplyPort::Register(ScreenReplyPort* port) { g_port = port; }

ScreenReplyPort* ScreenReplyPort::Get() { return g_port ? g_port : &g_none; }
