/*
 * Falls back to a static base-class object, so callers need no null check.
 */
#include "ui/kxItemInfoPort.h"

namespace {
kxItemInfoPort g_none;
kxItemInfoPort* g_port = nullptr;
}  // namespace

void kxItemInfoPort::Register(kxItemInfoPort* port) { g_port = port; }

kxItemInfoPort* kxItemInfoPort::Get() { return g_port ? g_port : &g_none; }
