/*
 * Get falls back to a static object with empty methods, so callers need no null test.
 */
#include "state/mgr/kxBattleResourcePort.h"

namespace {
kxBattleResourcePort g_none;
kxBattleResourcePort* g_port = nullptr;
}  // namespace

void kxBattleResourcePort::Register(kxBattleResourcePort* port) { g_port = port; }

kxBattleResourcePort* kxBattleResourcePort::Get() { return g_port ? g_port : &g_none; }
