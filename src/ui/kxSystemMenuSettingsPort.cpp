/*
 * Holds the registered port without owning it; a static no-op object answers otherwise, so callers
 * need no null check.
 */
#include "ui/kxSystemMenuSettingsPort.h"

namespace {
kxSystemMenuSettingsPort g_none;
kxSystemMenuSettingsPort* g_port = nullptr;
}  // namespace

void kxSystemMenuSettingsPort::Register(kxSystemMenuSettingsPort* port) { g_port = port; }

kxSystemMenuSettingsPort* kxSystemMenuSettingsPort::Get() { return g_port ? g_port : &g_none; }
