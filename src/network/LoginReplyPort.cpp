/*
 * The pointer is null before dynamic initialisers run, so registering from one is kept.
 */
#include "network/LoginReplyPort.h"

namespace {
LoginReplyPort g_none;
LoginReplyPort* g_port = nullptr;
}  // namespace

void LoginReplyPort::Register(LoginReplyPort* port) { g_port = port; }

LoginReplyPort* LoginReplyPort::Get() { return g_port ? g_port : &g_none; }
