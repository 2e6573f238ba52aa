#pragma once
// Sound effects by sound-table id. For now it only records the ids it is asked
// to play and plays nothing (the audio Part completes it).
#include <vector>

class AudioManager {
public:
    static constexpr unsigned kNoEffect = 0xffffffffu;

    static AudioManager* GetInstance();
    static void PurgeAudioManager();

    // Plays the effect of a sound-table id once; the engine's handle, or
    // kNoEffect when nothing was played.
    unsigned PlayEffect(unsigned id);
    // The ids asked for so far, oldest first.
    const std::vector<unsigned>& GetPlayedEffects() const { return mPlayed; }

private:
    AudioManager() = default;

    std::vector<unsigned> mPlayed;
};
