#include "core/mgr/AudioManager.h"

namespace {
AudioManager* g_audioManager = nullptr;
}

AudioManager* AudioManager::GetInstance() {
    if (!g_audioManager) g_audioManager = new AudioManager;
    return g_audioManager;
}

void AudioManager::PurgeAudioManager() {
    delete g_audioManager;
    g_audioManager = nullptr;
}

unsigned AudioManager::PlayEffect(unsigned id) {
    mPlayed.push_back(id);
    return kNoEffect;
}
