/*
 * Keeps one registered pointer and answers with a static base-class object while it is null, so
 * callers need no null check.
 */
#include "state/entity/kxPlayerServices.h"

namespace {
kxPlayerServices g_noServices;
kxPlayerServices* g_services = nullptr;
}  // namespace

void kxPlayerServices::Register(kxPlayerServices* services) { g_services = services; }

kxPlayerServices* kxPlayerServices::Get() { return g_services ? g_services : &g_noServices; }
