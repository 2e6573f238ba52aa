#include "state/entity/kxPlayerServices.h"

#include "state/entity/kxOwnerPlayerPort.h"

namespace {
kxPlayerServices g_noServices;
kxPlayerServices* g_services = nullptr;
kxOwnerPlayerPort* g_ownerPort = nullptr;
}  // namespace

void kxPlayerServices::Register(kxPlayerServices* services) { g_services = services; }

kxPlayerServices* kxPlayerServices::Get() { return g_services ? g_services : &g_noServices; }

void kxOwnerPlayerPort::Register(kxOwnerPlayerPort* port) { g_ownerPort = port; }

kxPlayer* kxOwnerPlayerPort::OwnerPlayer() { return g_ownerPort ? g_ownerPort->GetOwnerPlayer() : nullptr; }
