/*
 * Hands out one music manager, created on first request, whose three music calls are each recorded
 * under their own name; after DeleteInst the next GetInst creates a fresh one.
 */
#include "core/mgr/kxSoundPlayerMgr.h"

#include "core/utils/PlaceholderCalls.h"

namespace {
kxSoundPlayerMgr* g_manager = nullptr;
}

kxSoundPlayerMgr* kxSoundPlayerMgr::GetInst() {
    if (!g_manager) g_manager = new kxSoundPlayerMgr;
    return g_manager;
}

void kxSoundPlayerMgr::DeleteInst() {
    delete g_manager;
    g_manager = nullptr;
}

void kxSoundPlayerMgr::startBackGroundMusic() { RecordPlaceholderCall("kxSoundPlayerMgr::startBackGroundMusic"); }

void kxSoundPlayerMgr::mainBackGroundMusic() { RecordPlaceholderCall("kxSoundPlayerMgr::mainBackGroundMusic"); }

void kxSoundPlayerMgr::fireBackGroundMusic() { RecordPlaceholderCall("kxSoundPlayerMgr::fireBackGroundMusic"); }
