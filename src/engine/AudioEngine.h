#pragma once
// The audio engine. Headless: it plays nothing, but keeps the state a player
// would have (which music, playing or paused, volumes) and records its last
// calls for tests.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/BoundedRecord.h"

namespace eng {

class AudioEngine {
public:
    static AudioEngine* getInstance();
    // Stops everything and forgets the state ("end" of the audio engine).
    static void end();

    void playBackgroundMusic(const std::string& path, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return musicPlaying_; }
    const std::string& getBackgroundMusic() const { return music_; }
    bool isBackgroundMusicLooping() const { return musicLoop_; }
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);

    // Answers a new handle for every effect played (starting at 1).
    unsigned int playEffect(const std::string& path, bool loop = false);
    void stopEffect(unsigned int handle);
    void stopAllEffects();
    void unloadEffect(const std::string& path);
    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

    // A copy of the calls since the last clear (the last kKeptCalls), as
    // "name argument" lines, oldest first.
    std::vector<std::string> calls() const { return calls_.entries(); }
    void clearCalls() { calls_.clear(); }

private:
    // The most calls kept; a call beyond it drops the oldest.
    static constexpr size_t kKeptCalls = 10000;

    AudioEngine() = default;
    void record(std::string call);

    std::string music_;
    bool musicPlaying_ = false;
    bool musicLoop_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned int nextHandle_ = 1;
    BoundedRecord<std::string> calls_{kKeptCalls};
};

}  // namespace eng
