/*
 * Keeps one unowned port pointer, with a static do-nothing port standing in while it is null.
 */
#include "ui/kxSystemMenuMapPort.h"

namespace {
kxSystemMenuMapPort g_none;
kxSystemMenuMapPort* g_port = nullptr;
}  // namespace

void kxSystemMenuMapPort::Register(kxSystemMenuMapPort* port) { g_port = port; }

kxSystemMenuMapPort* kxSystemMenuMapPort::Get() { return g_port ? g_port : &g_none; }
