/*
 * Keeps the registered battle answer in one static pointer, with g_none standing in while it is
 * null.
 */
#include "network/BattleReplyPort.h"

namespace {
BattleReplyPort g_none;
BattleReplyPort* g_port = nullptr;
}  // namespace

void BattleReplyPort::Register(BattleReplyPort* port) { g_port = port; }

BattleReplyPort* BattleReplyPort::Get() { return g_port ? g_port : &g_none; }
