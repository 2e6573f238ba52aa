/*
 * Stores one registered pointer and answers with a static base-class object while it is null.
 */
#include "state/entity/kxPlayerSessionPort.h"

namespace {
kxPlayerSessionPort g_none;
// Constant-initialised, so a registration made during static initialisation is not reset to null
// afterwards.
kxPlayerSessionPort* g_port = nullptr;
}  // namespace

void kxPlayerSessionPort::Register(kxPlayerSessionPort* port) { g_port = port; }

kxPlayerSessionPort* kxPlayerSessionPort::Get() { return g_port ? g_port : &g_none; }
