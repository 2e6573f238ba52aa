/*
 * Keeps one registered port pointer, with a static do-nothing object standing in for null.
 */
#include "battle/view/kxRaidScreensPort.h"

namespace {
kxRaidScreensPort g_none;
kxRaidScreensPort* g_port = nullptr;
}  // namespace

void kxRaidScreensPort::Register(kxRaidScreensPort* port) { g_port = port; }

kxRaidScreensPort* kxRaidScreensPort::Get() { return g_port ? g_port : &g_none; }
