/*
 * Forwards each static refresh call to the registered object, or to a base-class object that
 * refreshes nothing while none is registered, so state code can ask for a refresh unconditionally.
 */
#include "state/entity/kxScreenRefreshPort.h"

namespace {
kxScreenRefreshPort g_none;
// Constant-initialised, so registering during static initialisation is not undone later.
kxScreenRefreshPort* g_port = nullptr;
}  // namespace

void kxScreenRefreshPort::Register(kxScreenRefreshPort* port) { g_port = port; }

kxScreenRefreshPort* kxScreenRefreshPort::Get() { return g_port ? g_port : &g_none; }

bool kxScreenRefreshPort::RefreshOpen(Refresh refresh, const Arguments& arguments) {
    return Get()->RefreshOpenScreens(refresh, arguments);
}

bool kxScreenRefreshPort::RefreshOpen(Refresh refresh) { return RefreshOpen(refresh, Arguments()); }
