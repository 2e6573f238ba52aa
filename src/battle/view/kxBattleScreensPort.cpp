/*
 * Hands out the last registered port, or one shared do-nothing object while none is set.
 */
#include "battle/view/kxBattleScreensPort.h"

namespace {
kxBattleScreensPort g_none;
kxBattleScreensPort* g_port = nullptr;
}  // namespace

void kxBattleScreensPort::Register(kxBattleScreensPort* port) { g_port = port; }

kxBattleScreensPort* kxBattleScreensPort::Get() { return g_port ? g_port : &g_none; }
