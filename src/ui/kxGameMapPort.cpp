/*
 * Each query reads the pointer afresh, so the answer registered last is used.
 */
#include "ui/kxGameMapPort.h"

namespace {
kxGameMapPort* g_port = nullptr;
}

void kxGameMapPort::Register(kxGameMapPort* port) { g_port = port; }

kxGameMapPort* kxGameMapPort::Get() { return g_port; }

int kxGameMapPort::CurrentMapId() { return g_port ? g_port->GetCurrentMapId() : 0; }
