/*
 * Turns playback calls into changes of the stored state, where a call has any, and then one line
 * of text in the record, so the record shows them in the order they were made. The first
 * getInstance makes the single instance, which lives until end; a getInstance after that starts
 * afresh, with full volumes, handles from 1 and an empty record. Nothing here locks, so use from
 * several threads needs a guard outside.
 */
#include "engine/AudioEngine.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace eng {
namespace {
AudioEngine* g_audio = nullptr;

std::string volumeText(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
    return buffer;
}
}  // namespace

AudioEngine* AudioEngine::getInstance() {
    if (!g_audio) g_audio = new AudioEngine;
    return g_audio;
}

void AudioEngine::end() {
    // Pointers and references obtained from getInstance before this call are dangling after it.
    delete g_audio;
    g_audio = nullptr;
}

void AudioEngine::record(std::string call) { calls_.push(std::move(call)); }

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    music_ = path;
    musicLoop_ = loop;
    musicPlaying_ = true;
    record("playBackgroundMusic " + path + (loop ? " loop" : ""));
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    musicPlaying_ = false;
    if (releaseData) music_.clear();
    record(std::string("stopBackgroundMusic") + (releaseData ? " release" : ""));
}

void AudioEngine::pauseBackgroundMusic() {
    musicPlaying_ = false;
    record("pauseBackgroundMusic");
}

void AudioEngine::resumeBackgroundMusic() {
    // A stop without releaseData keeps the path, so a resume after it counts as playing again;
    // with no path the flag stays as it was.
    if (!music_.empty()) musicPlaying_ = true;
    record("resumeBackgroundMusic");
}

void AudioEngine::rewindBackgroundMusic() { record("rewindBackgroundMusic"); }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // Clamped before it is stored and recorded: 1.7 is kept as 1 and written as "1.00".
    musicVolume_ = std::min(1.0f, std::max(0.0f, volume));
    record("setBackgroundMusicVolume " + volumeText(musicVolume_));
}

unsigned int AudioEngine::playEffect(const std::string& path, bool loop) {
    record("playEffect " + path + (loop ? " loop" : ""));
    // The handle is not written to the record, and stopEffect records whatever number it is given.
    return nextHandle_++;
}

void AudioEngine::stopEffect(unsigned int handle) { record("stopEffect " + std::to_string(handle)); }

void AudioEngine::stopAllEffects() { record("stopAllEffects"); }

void AudioEngine::unloadEffect(const std::string& path) { record("unloadEffect " + path); }

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::min(1.0f, std::max(0.0f, volume));
    record("setEffectsVolume " + volumeText(effectsVolume_));
}

}  // namespace eng
