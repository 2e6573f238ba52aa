/*
 * Keeps one replaceable pointer that is null before any constructor runs, so registering during
 * static initialisation holds.
 */
#include "battle/view/kxArenaScreensPort.h"

namespace {
kxArenaScreensPort g_none;
kxArenaScreensPort* g_port = nullptr;
}  // namespace

void kxArenaScreensPort::Register(kxArenaScreensPort* port) { g_port = port; }

kxArenaScreensPort* kxArenaScreensPort::Get() { return g_port ? g_port : &g_none; }
