/*
 * Holds one process-wide, unowned port pointer through which callers reach the owner player
 * without knowing its supplier.
 */
#include "state/entity/kxOwnerPlayerPort.h"

namespace {
kxOwnerPlayerPort* g_port = nullptr;
}

void kxOwnerPlayerPort::Register(kxOwnerPlayerPort* port) { g_port = port; }

kxOwnerPlayerPort* kxOwnerPlayerPort::Get() { return g_port; }

kxPlayer* kxOwnerPlayerPort::OwnerPlayer() { return g_port ? g_port->GetOwnerPlayer() : nullptr; }
