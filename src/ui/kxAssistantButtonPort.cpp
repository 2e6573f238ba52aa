/*
 * Holds one process-wide port pointer; a later Register replaces the earlier port, and SetVisible
 * forwards only while one is set.
 */
#include "ui/kxAssistantButtonPort.h"

namespace {
kxAssistantButtonPort* g_port = nullptr;
}

void kxAssistantButtonPort::Register(kxAssistantButtonPort* port) { g_port = port; }

kxAssistantButtonPort* kxAssistantButtonPort::Get() { return g_port; }

void kxAssistantButtonPort::SetVisible(bool visible) {
    if (g_port) g_port->SetAssistantButtonVisible(visible);
}
