/*
 * Forwards static calls to the one port in a file-wide pointer; a later Register replaces it, and
 * both forwarding calls test for null.
 */
#include "state/entity/kxBattleSpritePort.h"

namespace {
kxBattleSpritePort* g_port = nullptr;
}

void kxBattleSpritePort::Register(kxBattleSpritePort* port) { g_port = port; }

kxBattleSpritePort* kxBattleSpritePort::Get() { return g_port; }

void kxBattleSpritePort::PlaySound(int soundId) {
    if (g_port) g_port->PlayEffect(soundId);
}

bool kxBattleSpritePort::FullScreenGroundGX(kxActor* actor, int kind) {
    return g_port && g_port->RunFullScreenGroundGX(actor, kind);
}
