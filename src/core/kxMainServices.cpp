/*
 * Keeps the registered services pointer and a do-nothing object to stand in for it.
 */
#include "core/kxMainServices.h"

namespace {
kxMainServices g_noServices;
// Constant-initialised, so a registration made during another file's static initialisation is not
// overwritten.
kxMainServices* g_services = nullptr;
}  // namespace

void kxMainServices::Register(kxMainServices* services) { g_services = services; }

kxMainServices* kxMainServices::Get() { return g_services ? g_services : &g_noServices; }
