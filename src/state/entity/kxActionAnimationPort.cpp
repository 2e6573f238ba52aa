/*
 * Keeps the one registered animation port in a file-wide pointer and forwards Run to it, answering
 * false while none is registered.
 */
#include "state/entity/kxActionAnimationPort.h"

namespace {
kxActionAnimationPort* g_port = nullptr;
}

void kxActionAnimationPort::Register(kxActionAnimationPort* port) { g_port = port; }

kxActionAnimationPort* kxActionAnimationPort::Get() { return g_port; }

bool kxActionAnimationPort::Run(kxActor* actor, int actionState, const std::string& tid, const eng::Point& target) {
    return g_port && g_port->RunActionAnimation(actor, actionState, tid, target);
}
