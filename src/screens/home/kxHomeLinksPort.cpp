/*
 * Keeps one port pointer for the process; a later registration replaces the earlier one.
 */
#include "screens/home/kxHomeLinksPort.h"

namespace {
kxHomeLinksPort* g_homeLinks = nullptr;
}  // namespace

void kxHomeLinksPort::Register(kxHomeLinksPort* port) { g_homeLinks = port; }

kxHomeLinksPort* kxHomeLinksPort::Get() { return g_homeLinks; }

bool kxHomeLinksPort::ShopOpen() { return g_homeLinks && g_homeLinks->IsShopOpen(); }
