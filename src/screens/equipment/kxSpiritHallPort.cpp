/*
 * Keeps one shared port pointer; registering again replaces it without deleting the old.
 */
#include "screens/equipment/kxSpiritHallPort.h"

namespace {
kxSpiritHallPort* g_port = nullptr;
}

void kxSpiritHallPort::Register(kxSpiritHallPort* port) { g_port = port; }

kxSpiritHallPort* kxSpiritHallPort::Get() { return g_port; }
