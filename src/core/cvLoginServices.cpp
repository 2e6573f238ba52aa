/*
 * Holds the registered services pointer and hands out a shared do-nothing object in its place.
 */
#include "core/cvLoginServices.h"

namespace {
cvLoginServices g_noServices;
cvLoginServices* g_services = nullptr;
}  // namespace

void cvLoginServices::Register(cvLoginServices* services) { g_services = services; }

cvLoginServices* cvLoginServices::Get() { return g_services ? g_services : &g_noServices; }
