/*
 * Plays one background track at a time from the CSV sound table. The login, main and battle entry
 * points only choose a row id; EnableBackGroundMusic does the rest for them.
 */
#include "state/mgr/kxSoundPlayerMgr.h"

#include <cstdlib>

#include "base/config/GameStore.h"
#include "base/table/kxCsvMgr.h"
#include "engine/AudioEngine.h"

namespace {
kxSoundPlayerMgr* g_manager = nullptr;
}

kxSoundPlayerMgr* kxSoundPlayerMgr::GetInst() {
    if (!g_manager) g_manager = new kxSoundPlayerMgr;
    return g_manager;
}

void kxSoundPlayerMgr::DeleteInst() {
    if (g_manager) g_manager->release();
    g_manager = nullptr;
}

void kxSoundPlayerMgr::EnableBackGroundMusic(int id, bool) {
    // Stopping comes before both checks, so a switched-off setting or an unknown id leaves
    // silence, not the previous track.
    StopMusic();
    if (!GameStore::GetInst()->getIsOpenBackgroundMusic()) return;
    const csvSoundResource_s* row = kxCsvMgr::GetInst()->GetCsvSoundResource()->GetByID(id);
    if (!row) return;
    eng::AudioEngine::getInstance()->playBackgroundMusic(row->path, true);
}

void kxSoundPlayerMgr::startBackGroundMusic() { EnableBackGroundMusic(kLoginMusic, true); }

void kxSoundPlayerMgr::mainBackGroundMusic() { EnableBackGroundMusic(kMainMusic, true); }

// The remainder is 0, 1 or 2, so 2070 + 2 = 2072 is the highest id.
void kxSoundPlayerMgr::fireBackGroundMusic() { EnableBackGroundMusic(kBattleMusic + static_cast<int>(lrand48() % 3), true); }

void kxSoundPlayerMgr::StopMusic() {
    eng::AudioEngine* player = eng::AudioEngine::getInstance();
    player->stopAllEffects();
    player->stopBackgroundMusic(false);
}
