/*
 * Plays background music and sound effects through eng::AudioEngine and keeps both switches and
 * both volumes in eng::UserDefault. The switches are also cached in members, while the volumes are
 * read back from the store whenever they are needed. Sound ids become file names through the sound
 * table of CXmlReader, which has to be loaded first. A music fade runs on the scheduler:
 * PlayBGMFadeIn drops the volume to zero, then FadeTicker calls MusicFadeIn, which raises the
 * stored volume step by step.
 */
#include "core/mgr/AudioManager.h"

#include <algorithm>
#include <cstdio>

#include "core/table/CXmlReader.h"
#include "core/utils/MiscUtil.h"
#include "engine/AudioEngine.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"

namespace {

AudioManager* g_audioManager = nullptr;

constexpr float kFadeStep = 0.1f;
constexpr float kFadeInterval = 0.4f;
// Ten steps of 0.1 cover the whole range from 0 to 1, so even a target of full volume is within
// reach.
constexpr unsigned kFadeSteps = 10;
constexpr float kFadeDelay = 0.5f;

eng::UserDefault* store() { return eng::UserDefault::getInstance(); }
eng::AudioEngine* player() { return eng::AudioEngine::getInstance(); }

float clampVolume(float volume) { return std::min(1.0f, std::max(0.0f, volume)); }

}  // namespace

// The scheduler's target of the fade steps (the manager itself is not an
// engine object). It outlives the manager while the scheduler holds it, and
// then does nothing.
class AudioManager::FadeTicker : public eng::Ref {
public:
    explicit FadeTicker(AudioManager* manager) : mManager(manager) {}
    void Detach() { mManager = nullptr; }
    void Tick(float dt) {
        if (mManager) mManager->MusicFadeIn(dt);
    }

private:
    AudioManager* mManager;
};

AudioManager* AudioManager::GetInstance() {
    if (!g_audioManager) {
        // The pointer is set before Init runs, so a GetInstance call made from within Init returns
        // this object instead of creating another.
        g_audioManager = new AudioManager;
        g_audioManager->Init();
    }
    return g_audioManager;
}

void AudioManager::PurgeAudioManager() {
    delete g_audioManager;
    g_audioManager = nullptr;
}

AudioManager::AudioManager()
    : mMusicOn(store()->getBoolForKey(kUserKeyMusicOn, true)),
      mEffectsOn(store()->getBoolForKey(kUserKeySoundEffectOn, true)),
      mFadeTicker(new FadeTicker(this)) {}

AudioManager::~AudioManager() {
    // The back pointer is cut before the release, because a ticker still held by the scheduler
    // would otherwise call into a deleted manager.
    mFadeTicker->Detach();
    mFadeTicker->release();
    eng::AudioEngine::end();
}

float AudioManager::GetBGMVolume() const { return store()->getFloatForKey(kUserKeyMusicVolume, kDefaultVolume); }

// While music is off this answers false and changes neither engine nor store, so fade steps still
// pending after CloseBGM have no effect.
bool AudioManager::SetBGMVolume(float volume) {
    if (!mMusicOn) return false;
    volume = clampVolume(volume);
    player()->setBackgroundMusicVolume(volume);
    store()->setFloatForKey(kUserKeyMusicVolume, volume);
    store()->flush();
    return true;
}

float AudioManager::GetEffectsVolume() const {
    return store()->getFloatForKey(kUserKeySoundEffectVolume, kDefaultVolume);
}

bool AudioManager::SetEffectsVolume(float volume) {
    if (!mEffectsOn) return false;
    volume = clampVolume(volume);
    player()->setEffectsVolume(volume);
    store()->setFloatForKey(kUserKeySoundEffectVolume, volume);
    store()->flush();
    return true;
}

// Sets the engine volume directly, because SetBGMVolume refuses while mMusicOn is still false. No
// track is started here.
void AudioManager::OpenBGM() {
    float volume = GetBGMVolume();
    if (MiscUtil::IsEqualZero(volume)) {
        player()->setBackgroundMusicVolume(kReopenVolume);
        store()->setFloatForKey(kUserKeyMusicVolume, kReopenVolume);
    } else {
        player()->setBackgroundMusicVolume(volume);
    }
    store()->setBoolForKey(kUserKeyMusicOn, true);
    store()->flush();
    mMusicOn = true;
}

void AudioManager::CloseBGM() {
    player()->stopBackgroundMusic(true);
    store()->setBoolForKey(kUserKeyMusicOn, false);
    store()->flush();
    mMusicOn = false;
}

// A zero volume reopens at 0.5 in the engine and in the store alike.
void AudioManager::OpenEffect() {
    float volume = GetEffectsVolume();
    if (MiscUtil::IsEqualZero(volume)) {
        player()->setEffectsVolume(kReopenVolume);
        store()->setFloatForKey(kUserKeySoundEffectVolume, kReopenVolume);
    } else {
        player()->setEffectsVolume(volume);
    }
    store()->setBoolForKey(kUserKeySoundEffectOn, true);
    store()->flush();
    mEffectsOn = true;
}

void AudioManager::CloseEffect() {
    player()->stopAllEffects();
    store()->setBoolForKey(kUserKeySoundEffectOn, false);
    store()->flush();
    mEffectsOn = false;
}

// A record path of "click" gives "media/mp3/click.mp3". When the id has no record, an error box is
// shown and `file` is left as it was.
bool AudioManager::EffectFile(unsigned id, std::string& file) {
    const SoundTable_s* record = CXmlReader::GetInstance()->GetSoundMapTable(static_cast<int>(id));
    if (!record) {
        char text[128];
        std::snprintf(text, sizeof text, "sound id:%d not exist!!please check audio.xml file.", static_cast<int>(id));
        MiscUtil::DetailErrorMessageBox(text, "PlayEffect error", __FILE__, __LINE__);
        return false;
    }
    file = "media/mp3/" + record->path + ".mp3";
    return true;
}

unsigned AudioManager::PlayEffect(unsigned id) { return PlayEffect(id, false); }

unsigned AudioManager::PlayEffect(unsigned id, bool loop) {
    // Tested before the table lookup, so with effects off an unknown id shows no error box.
    if (id == kNoEffect || !mEffectsOn) return kNoEffect;
    std::string file;
    if (!EffectFile(id, file)) return kNoEffect;
    return player()->playEffect(file, loop);
}

unsigned AudioManager::PlayEffect(const char* name) {
    if (!name) return kNoEffect;
    return player()->playEffect(std::string("media/mp3/") + name + ".mp3", true);
}

void AudioManager::PlayBGMFadeIn(eng::Node* node, unsigned id, bool loop) {
    if (!mMusicOn || !node) return;
    std::string file;
    // With kNoEffect no new track is started, and the fade applies to whatever is playing.
    if (id != kNoEffect && EffectFile(id, file)) player()->playBackgroundMusic(file, loop);
    // Read before the next line, since SetBGMVolume also overwrites the stored volume with zero.
    mFadeTarget = GetBGMVolume();
    SetBGMVolume(0.0f);
    node->getScheduler()->schedule(eng::scheduleSelector(&FadeTicker::Tick), mFadeTicker, kFadeInterval,
                                   kFadeSteps - 1, kFadeDelay, false);
}

void AudioManager::MusicFadeIn(float dt) {
    (void)dt;
    // The stored volume carries the progress of the fade: for a target of 0.25 it goes 0.1, 0.2,
    // 0.25 and then stays there for the remaining steps.
    SetBGMVolume(std::min(GetBGMVolume() + kFadeStep, mFadeTarget));
}
