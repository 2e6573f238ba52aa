/*
 * Keeps one process-wide pointer to the registered port; a later registration replaces the earlier
 * one.
 */
#include "ui/widget/kxZoneMapOpenPort.h"

namespace {
kxZoneMapOpenPort* g_port = nullptr;
}

void kxZoneMapOpenPort::Register(kxZoneMapOpenPort* port) { g_port = port; }

kxZoneMapOpenPort* kxZoneMapOpenPort::Get() { return g_port; }

bool kxZoneMapOpenPort::ZoneMapOpen() { return g_port && g_port->IsZoneMapOpen(); }
