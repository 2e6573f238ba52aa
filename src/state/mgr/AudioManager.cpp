/*
 * Plays sounds through the engine's player, with the volumes held in the user-defaults store
 * rather than in members. The two switches are cached in members and written to the store whenever
 * they change. A music fade uses the stored volume as its own progress: PlayBGMFadeIn remembers
 * the target and stores zero, then each scheduler tick goes through FadeTicker to MusicFadeIn,
 * which reads the stored volume back and raises it.
 */
#include "state/mgr/AudioManager.h"

#include <algorithm>
#include <cstdio>

#include "base/table/CXmlReader.h"
#include "base/utils/MiscUtil.h"
#include "engine/AudioEngine.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"

namespace {

AudioManager* g_audioManager = nullptr;

// Ten steps of 0.1 span the whole range from 0 to 1, so the steps suffice for any target. With a
// target of 0.7 it is reached at about the seventh step, and the remaining ones just hold it
// there.
constexpr float kFadeStep = 0.1f;
constexpr float kFadeInterval = 0.4f;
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
        g_audioManager = new AudioManager;
        g_audioManager->Init();
    }
    return g_audioManager;
}

void AudioManager::PurgeAudioManager() {
    delete g_audioManager;
    g_audioManager = nullptr;
}

// The ticker starts with the reference that new gives it; the manager keeps that one until its
// destructor.
AudioManager::AudioManager()
    : mMusicOn(store()->getBoolForKey(kUserKeyMusicOn, true)),
      mEffectsOn(store()->getBoolForKey(kUserKeySoundEffectOn, true)),
      mFadeTicker(new FadeTicker(this)) {}

AudioManager::~AudioManager() {
    // Detach has to precede release, which may destroy the ticker. If the scheduler still holds
    // it, later ticks find no manager and do nothing.
    mFadeTicker->Detach();
    mFadeTicker->release();
    eng::AudioEngine::end();
}

float AudioManager::GetBGMVolume() const { return store()->getFloatForKey(kUserKeyMusicVolume, kDefaultVolume); }

bool AudioManager::SetBGMVolume(float volume) {
    return StoreVolume(mMusicOn, volume, &eng::AudioEngine::setBackgroundMusicVolume, kUserKeyMusicVolume);
}

float AudioManager::GetEffectsVolume() const {
    return store()->getFloatForKey(kUserKeySoundEffectVolume, kDefaultVolume);
}

bool AudioManager::SetEffectsVolume(float volume) {
    return StoreVolume(mEffectsOn, volume, &eng::AudioEngine::setEffectsVolume, kUserKeySoundEffectVolume);
}

// The clamped value is what gets played and stored: 1.3 becomes 1.0 in both places. While the
// switch is off the store keeps its last volume, which Reopen picks up later.
bool AudioManager::StoreVolume(bool on, float volume, VolumeSetter setVolume, const char* key) {
    if (!on) return false;
    volume = clampVolume(volume);
    (player()->*setVolume)(volume);
    store()->setFloatForKey(key, volume);
    store()->flush();
    return true;
}

void AudioManager::OpenBGM() {
    // Reopen talks to the engine directly, because StoreVolume would refuse while mMusicOn is
    // still false.
    Reopen(kUserKeyMusicVolume, &eng::AudioEngine::setBackgroundMusicVolume, kUserKeyMusicOn);
    mMusicOn = true;
}

void AudioManager::CloseBGM() {
    player()->stopBackgroundMusic(true);
    store()->setBoolForKey(kUserKeyMusicOn, false);
    store()->flush();
    mMusicOn = false;
}

void AudioManager::OpenEffect() {
    Reopen(kUserKeySoundEffectVolume, &eng::AudioEngine::setEffectsVolume, kUserKeySoundEffectOn);
    mEffectsOn = true;
}

void AudioManager::CloseEffect() {
    player()->stopAllEffects();
    store()->setBoolForKey(kUserKeySoundEffectOn, false);
    store()->flush();
    mEffectsOn = false;
}

// A zero volume reopens at 0.5 in the engine and in the store alike.
void AudioManager::Reopen(const char* volumeKey, VolumeSetter setVolume, const char* switchKey) {
    float volume = store()->getFloatForKey(volumeKey, kDefaultVolume);
    // Without this a stored zero would leave the sound silent although its switch is on.
    if (MiscUtil::IsEqualZero(volume)) {
        volume = kReopenVolume;
        store()->setFloatForKey(volumeKey, volume);
    }
    (player()->*setVolume)(volume);
    store()->setBoolForKey(switchKey, true);
    store()->flush();
}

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
    // The switch is tested before the table lookup, so an unknown id is reported only while
    // effects are on.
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
    // For kNoEffect or an unknown id only the start of new music is skipped; the fade below still
    // runs.
    if (id != kNoEffect && EffectFile(id, file)) player()->playBackgroundMusic(file, loop);
    // The target must be read before the next line stores zero; otherwise it would be zero and the
    // music would stay silent.
    mFadeTarget = GetBGMVolume();
    SetBGMVolume(0.0f);
    // The repeat count leaves out the first run, so kFadeSteps - 1 = 9 gives ten ticks.
    node->getScheduler()->schedule(eng::scheduleSelector(&FadeTicker::Tick), mFadeTicker, kFadeInterval,
                                   kFadeSteps - 1, kFadeDelay, false);
}

void AudioManager::MusicFadeIn(float) {
    // The last rise is cut at the target: 0.65 with a target of 0.7 goes to 0.7, not 0.75. If
    // music is switched off during the fade, SetBGMVolume refuses and the remaining ticks change
    // nothing.
    SetBGMVolume(std::min(GetBGMVolume() + kFadeStep, mFadeTarget));
}
