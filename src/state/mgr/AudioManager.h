#pragma once
// Sound effects by sound-table id, and the music and effect switches and
// volumes kept in the user-defaults store ("music_on", "sound_effect_on",
// "MUSIC_VOLUME", "EFFECT_VOLUME"). Plays through the engine's audio player.
// Main thread only.
//
// The two switches are read from the store when the manager is made and
// change only through OpenBGM, CloseBGM, OpenEffect and CloseEffect. They are
// not the sound switches of the persisted settings (GameStore), which the
// settings screen and the background music follow.
#include <string>

namespace eng {
class AudioEngine;
class Node;
}  // namespace eng

// The user-defaults keys of the audio manager.
constexpr const char* kUserKeyMusicOn = "music_on";
constexpr const char* kUserKeySoundEffectOn = "sound_effect_on";
constexpr const char* kUserKeyMusicVolume = "MUSIC_VOLUME";
constexpr const char* kUserKeySoundEffectVolume = "EFFECT_VOLUME";

class AudioManager {
public:
    static constexpr unsigned kNoEffect = 0xffffffffu;  // "nothing played"; also the id of no sound
    static constexpr float kDefaultVolume = 0.7f;
    static constexpr float kReopenVolume = 0.5f;

    // The manager, made on first use (reading the two switches).
    static AudioManager* GetInstance();
    // Deletes the manager; shuts the engine's audio player down.
    static void PurgeAudioManager();

    bool Init() { return true; }

    // The stored music volume, 0.7 when none is stored.
    float GetBGMVolume() const;
    // While music is on: clamps to 0..1, sets the engine's music volume, stores
    // and flushes it, answers true. While music is off: changes nothing, false.
    bool SetBGMVolume(float volume);
    float GetEffectsVolume() const;
    // The same for effects, acting only while effects are on.
    bool SetEffectsVolume(float volume);

    // Music on: the stored volume (0.5 when it is zero) goes to the engine;
    // "music_on" is stored true and flushed.
    void OpenBGM();
    // Music off: stops the music and releases it; "music_on" stored false.
    void CloseBGM();
    // Effects on: the stored volume (0.5 when it is zero) goes to the engine and
    // the store alike; "sound_effect_on" is stored true and flushed.
    void OpenEffect();
    // Effects off: stops every effect; "sound_effect_on" stored false.
    void CloseEffect();

    bool IsMusicOn() const { return mMusicOn; }
    bool IsEffectsOn() const { return mEffectsOn; }

    // Plays the effect of a sound-table id once: "media/mp3/" + its path +
    // ".mp3". Answers the engine's handle, or kNoEffect for the id kNoEffect,
    // while effects are off, or when the table has no such id (reported).
    unsigned PlayEffect(unsigned id);
    // The same, looping when asked.
    unsigned PlayEffect(unsigned id, bool loop);
    // Plays "media/mp3/" + name + ".mp3" looping, whatever the effects switch.
    unsigned PlayEffect(const char* name);

    // While music is on: plays the music of a sound-table id (as PlayEffect
    // resolves it) from silence and raises its volume through `node`'s
    // scheduler by 0.1 every 0.4 s, ten times, starting after 0.5 s, up to the
    // volume stored when the fade began.
    void PlayBGMFadeIn(eng::Node* node, unsigned id, bool loop);
    // One fade step: the stored music volume + 0.1, at most the fade target.
    void MusicFadeIn(float dt);
    float GetFadeTarget() const { return mFadeTarget; }

    void PlayBackgroundMusic([[maybe_unused]] unsigned id, [[maybe_unused]] bool loop) {}
    void UnloadEffect([[maybe_unused]] unsigned id) {}

private:
    AudioManager();
    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    using VolumeSetter = void (eng::AudioEngine::*)(float);
    // While `on`: the clamped volume to the engine and the store (flushed).
    static bool StoreVolume(bool on, float volume, VolumeSetter setVolume, const char* key);
    // Switches on: the stored volume to the engine, 0.5 in both for a zero one.
    static void Reopen(const char* volumeKey, VolumeSetter setVolume, const char* switchKey);
    // "media/mp3/<path>.mp3" of a sound id; false, reported, when there is no record.
    static bool EffectFile(unsigned id, std::string& file);

    class FadeTicker;

    bool mMusicOn;
    bool mEffectsOn;
    float mFadeTarget = 0.0f;
    FadeTicker* mFadeTicker;
};
