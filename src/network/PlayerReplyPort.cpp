/*
 * Keeps the one current port, falling back to a do-nothing object.
 */
#include "network/PlayerReplyPort.h"

namespace {
PlayerReplyPort g_none;
// Null before any dynamic initialiser runs, so an early Register is kept.
PlayerReplyPort* g_port = nullptr;
}  // namespace

void PlayerReplyPort::Register(PlayerReplyPort* port) { g_port = port; }

PlayerReplyPort* PlayerReplyPort::Get() { return g_port ? g_port : &g_none; }
