/*
 * Stores one unowned port; Get returns null while none is registered.
 */
#include "ui/kxVisitOrderPort.h"

namespace {
kxVisitOrderPort* g_port = nullptr;
}

void kxVisitOrderPort::Register(kxVisitOrderPort* port) { g_port = port; }

kxVisitOrderPort* kxVisitOrderPort::Get() { return g_port; }
