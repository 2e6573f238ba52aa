/*
 * Hands out one resource manager, created on first request; IsAsyncLoadEnd answers true at once,
 * so a caller polling it goes straight on.
 */
#include "core/mgr/kxResMgr.h"

#include "core/utils/PlaceholderCalls.h"

namespace {
kxResMgr* g_manager = nullptr;
}

kxResMgr* kxResMgr::SharedResourceManager() {
    if (!g_manager) g_manager = new kxResMgr;
    return g_manager;
}

void kxResMgr::PurgeSharedResourceManager() {}

void kxResMgr::LoadResource() { RecordPlaceholderCall("kxResMgr::LoadResource"); }

void kxResMgr::LoadJsonResourceFile() {}

bool kxResMgr::IsAsyncLoadEnd() { return true; }

void kxResMgr::Update() {}
