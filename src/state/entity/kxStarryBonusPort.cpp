/*
 * Keeps the single registered port; a later registration replaces the earlier one.
 */
#include "state/entity/kxStarryBonusPort.h"

namespace {
kxStarryBonusPort* g_port = nullptr;
}

void kxStarryBonusPort::Register(kxStarryBonusPort* port) { g_port = port; }

kxStarryBonusPort* kxStarryBonusPort::Get() { return g_port; }
