// The audio managers: sound effects by id, the switches and volumes kept in
// the user-defaults store, the fade-in, and the background music of the game
// flow obeying the persisted music setting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "base/config/GameStore.h"
#include "base/table/CXmlReader.h"
#include "base/table/kxCsvMgr.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"
#include "engine/testing/EngineReset.h"
#include "engine/testing/Frames.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolders.h"
#include "state/mgr/AudioManager.h"
#include "state/mgr/kxSoundPlayerMgr.h"

namespace {

// Fixture for both audio singletons. The tests mostly assert on the engine's recorded list of
// calls, so what a manager did is read from that list rather than heard. State sits in three
// places that outlive a single call: the managers, the user-defaults store and the engine.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::testing::resetEngine();
        // The search paths must be set before the sound table is read, because the bundled assets
        // folder is where that table is found.
        eng::FileUtils::getInstance()->setSearchPaths({folders.resourceRoot(), GAME_ASSETS_DIR});
        CXmlReader::GetInstance()->ReadSound();  // the bundled table: 1 "button", 2 "hit_bite", ...
    }
    void TearDown() override {
        // The managers are singletons, so without this the next test would inherit their switches
        // and cached tables. The music setting goes back to 1 because one test below sets it to 0.
        AudioManager::PurgeAudioManager();
        kxSoundPlayerMgr::DeleteInst();
        kxCsvMgr::DeleteInst();
        CXmlReader::DeleteInstance();
        GameStore::GetInst()->setIsOpenBackgroundMusic(1);
        eng::FileUtils::getInstance()->setSearchPaths({});
        eng::testing::resetEngine();
    }
    static eng::AudioEngine* engine() { return eng::AudioEngine::getInstance(); }
    static eng::UserDefault* store() { return eng::UserDefault::getInstance(); }
    // The store as the next run reads it from its file.
    static eng::UserDefault* reread() {
        // Dropping the instance forces the next one to be built from the file, so a value that was
        // set but not flushed would be missing. A store pointer taken earlier must not be used
        // after this call.
        eng::UserDefault::destroyInstance();
        return eng::UserDefault::getInstance();
    }
    // A manager made afresh, reading the switches from the store.
    static AudioManager* fresh() {
        // Purging first matters: GetInstance alone would hand back the existing manager with the
        // switches it read earlier. Callers must replace the pointer they hold, as it refers to
        // the purged manager.
        AudioManager::PurgeAudioManager();
        return AudioManager::GetInstance();
    }

    eng::testing::TempFolders folders;
};

TEST_F(AudioTest, AnEffectIdPlaysItsFileOnceAndMinusOneOrAnUnknownIdPlaysNothing) {
    AudioManager* audio = AudioManager::GetInstance();
    eng::testing::LogCapture log;
    // The unsigned literal selects the overload that looks an id up in the table; a string selects
    // the overload that builds the path from a name.
    unsigned handle = audio->PlayEffect(2u);
    EXPECT_NE(handle, AudioManager::kNoEffect);
    EXPECT_EQ(engine()->calls(), (std::vector<std::string>{"playEffect media/mp3/hit_bite.mp3"}));

    EXPECT_EQ(audio->PlayEffect(AudioManager::kNoEffect), AudioManager::kNoEffect);
    EXPECT_TRUE(log.lines().empty()) << "-1 is no sound: the table is not asked";

    // Unlike -1, an id missing from the table is logged. The engine's list still holds the one
    // call made for id 2, so nothing was played.
    EXPECT_EQ(audio->PlayEffect(77u), AudioManager::kNoEffect);
    EXPECT_TRUE(log.contains("PlayEffect error: sound id:77 not exist!!please check audio.xml file."));
    EXPECT_EQ(engine()->calls().size(), 1u);

    // A name plays looping, whatever the switch.
    audio->CloseEffect();
    // With the switch closed the id overload returns kNoEffect, while the name overload still
    // reaches the engine. CloseEffect adds a call of its own to the list, hence the check of the
    // last entry instead of the whole list.
    EXPECT_EQ(audio->PlayEffect(2u), AudioManager::kNoEffect);
    EXPECT_NE(audio->PlayEffect("wind"), AudioManager::kNoEffect);
    EXPECT_EQ(engine()->calls().back(), "playEffect media/mp3/wind.mp3 loop");
}

TEST_F(AudioTest, EffectsSwitchedOffInTheStorePlayNothingFromTheStart) {
    // The switch has to be stored before fresh(), since a manager reads it when it is made.
    store()->setBoolForKey(kUserKeySoundEffectOn, false);
    AudioManager* audio = fresh();
    EXPECT_FALSE(audio->IsEffectsOn());
    EXPECT_TRUE(audio->IsMusicOn());  // absent: on
    EXPECT_EQ(audio->PlayEffect(1u), AudioManager::kNoEffect);
    EXPECT_TRUE(engine()->calls().empty());
}

TEST_F(AudioTest, VolumesAreClampedStoredAndFlushedOnlyWhileTheirSwitchIsOn) {
    AudioManager* audio = AudioManager::GetInstance();
    EXPECT_FLOAT_EQ(audio->GetBGMVolume(), 0.7f);  // nothing stored yet
    EXPECT_FLOAT_EQ(audio->GetEffectsVolume(), 0.7f);
    // One value above the range, one below and one inside it. The last case leaves 0.3 stored for
    // both volumes, which the second half of the test relies on.
    struct Case {
        float asked, kept;
    } cases[] = {{1.5f, 1.0f}, {-0.25f, 0.0f}, {0.3f, 0.3f}};
    for (const Case& c : cases) {
        EXPECT_TRUE(audio->SetBGMVolume(c.asked));
        EXPECT_TRUE(audio->SetEffectsVolume(c.asked));
        EXPECT_FLOAT_EQ(engine()->getBackgroundMusicVolume(), c.kept) << c.asked;
        EXPECT_FLOAT_EQ(engine()->getEffectsVolume(), c.kept) << c.asked;
        // reread() has already replaced the store instance when the next line calls store(), so
        // both volumes are compared with what reached the file.
        EXPECT_FLOAT_EQ(reread()->getFloatForKey(kUserKeyMusicVolume), c.kept) << c.asked;
        EXPECT_FLOAT_EQ(store()->getFloatForKey(kUserKeySoundEffectVolume), c.kept) << c.asked;
    }
    audio->CloseBGM();
    audio->CloseEffect();
    // Closing the switches makes engine calls too. They are cleared so that the empty list below
    // speaks for the volume setters alone.
    engine()->clearCalls();
    // An accepted 1.5 would be clamped to 1.0 and stored. With the switch off the setter returns
    // false, calls no engine function and leaves the 0.3 in the file.
    EXPECT_FALSE(audio->SetBGMVolume(1.5f));
    EXPECT_FALSE(audio->SetEffectsVolume(0.9f));
    EXPECT_TRUE(engine()->calls().empty());
    EXPECT_FLOAT_EQ(reread()->getFloatForKey(kUserKeyMusicVolume), 0.3f);
    EXPECT_FLOAT_EQ(store()->getFloatForKey(kUserKeySoundEffectVolume), 0.3f);
}

TEST_F(AudioTest, TheSwitchesArePersistedAndReadBackByTheNextManager) {
    AudioManager* audio = AudioManager::GetInstance();
    // The music is started directly on the engine, so CloseBGM has something to stop and release.
    engine()->playBackgroundMusic("media/bg/login.mp3", true);
    audio->CloseBGM();
    EXPECT_FALSE(engine()->isBackgroundMusicPlaying());
    EXPECT_EQ(engine()->getBackgroundMusic(), "") << "closing releases the music";
    audio->CloseEffect();
    EXPECT_EQ(engine()->calls().back(), "stopAllEffects");
    // The default passed here is true, so a false result can only come from a stored value. The
    // checks after reopening pass false for the same reason.
    EXPECT_FALSE(reread()->getBoolForKey(kUserKeyMusicOn, true));
    EXPECT_FALSE(store()->getBoolForKey(kUserKeySoundEffectOn, true));
    audio = fresh();
    EXPECT_FALSE(audio->IsMusicOn());
    EXPECT_FALSE(audio->IsEffectsOn());

    audio->OpenBGM();
    audio->OpenEffect();
    EXPECT_TRUE(audio->IsMusicOn());
    EXPECT_TRUE(audio->IsEffectsOn());
    EXPECT_TRUE(reread()->getBoolForKey(kUserKeyMusicOn, false));
    EXPECT_TRUE(store()->getBoolForKey(kUserKeySoundEffectOn, false));
    // Nothing stored: the default volume goes to the engine; the store stays without one.
    EXPECT_FLOAT_EQ(engine()->getBackgroundMusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(engine()->getEffectsVolume(), 0.7f);
    EXPECT_FALSE(store()->hasKey(kUserKeyMusicVolume));
}

// The engine and the store get the same 0.5 when a switch opens on a zero volume.
TEST_F(AudioTest, OpeningOnAZeroVolumeReopensAtHalfInTheEngineAndTheStoreAlike) {
    // Both starting states of the effects switch are tried, because opening must replace a zero
    // volume whether the switch was off or already on. The zeros are written again in each pass,
    // as the pass before left 0.5 behind.
    for (bool effectsOnBefore : {true, false}) {
        store()->setFloatForKey(kUserKeyMusicVolume, 0.0f);
        store()->setFloatForKey(kUserKeySoundEffectVolume, 0.0f);
        store()->setBoolForKey(kUserKeySoundEffectOn, effectsOnBefore);
        AudioManager* audio = fresh();
        audio->OpenBGM();
        audio->OpenEffect();
        EXPECT_FLOAT_EQ(engine()->getBackgroundMusicVolume(), 0.5f);
        EXPECT_FLOAT_EQ(reread()->getFloatForKey(kUserKeyMusicVolume), 0.5f);
        EXPECT_FLOAT_EQ(engine()->getEffectsVolume(), 0.5f) << effectsOnBefore;
        EXPECT_FLOAT_EQ(store()->getFloatForKey(kUserKeySoundEffectVolume), 0.5f) << effectsOnBefore;
    }
}

TEST_F(AudioTest, TheFadeInRisesByATenthEveryFourTenthsToTheStoredVolume) {
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    eng::Node* node = eng::Node::create();
    scene->addChild(node);
    AudioManager* audio = AudioManager::GetInstance();
    // This stores the volume that the fade takes as its target. The fade then starts the engine at
    // 0 and climbs back to 0.7.
    audio->SetBGMVolume(0.7f);
    audio->PlayBGMFadeIn(node, 3u, true);
    EXPECT_EQ(engine()->getBackgroundMusic(), "media/mp3/guard.mp3");
    EXPECT_TRUE(engine()->isBackgroundMusicLooping());
    EXPECT_FLOAT_EQ(audio->GetFadeTarget(), 0.7f);
    EXPECT_FLOAT_EQ(engine()->getBackgroundMusicVolume(), 0.0f);

    std::vector<float> volumes;
    eng::testing::stepSeconds(0.5, 0.05f);  // the first step after 0.5 s
    volumes.push_back(audio->GetBGMVolume());
    for (int i = 0; i < 11; ++i) {  // one interval more than the ten steps
        eng::testing::stepSeconds(0.4, 0.05f);
        volumes.push_back(audio->GetBGMVolume());
    }
    // Twelve samples: a tenth more each time up to 0.7 at index 6, then level. Without the cap at
    // the target the eighth sample would be 0.8.
    const float expected[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f};
    // The volume is a running sum of float tenths, so small rounding errors add up; a fixed
    // tolerance is used instead of exact equality.
    for (size_t i = 0; i < volumes.size(); ++i) EXPECT_NEAR(volumes[i], expected[i], 1e-6) << "step " << i + 1;
    EXPECT_FLOAT_EQ(volumes[6], 0.7f) << "the seventh step reaches the target";
    EXPECT_FLOAT_EQ(engine()->getBackgroundMusicVolume(), 0.7f);
    EXPECT_EQ(eng::Director::getInstance()->getScheduler()->timerCount(), 0u) << "ten steps, then done";
}

TEST_F(AudioTest, NoFadeWhileMusicIsOff) {
    eng::Node* node = eng::Node::create();
    AudioManager* audio = AudioManager::GetInstance();
    audio->CloseBGM();
    // CloseBGM has made engine calls by now. Clearing them lets the empty list show that the
    // refused fade neither loaded a file nor touched the volume.
    engine()->clearCalls();
    audio->PlayBGMFadeIn(node, 3u, true);
    EXPECT_TRUE(engine()->calls().empty());
    EXPECT_EQ(eng::Director::getInstance()->getScheduler()->timerCount(), 0u);
}

TEST_F(AudioTest, EachStageStartsItsMusicLoopingAfterStoppingEverything) {
    kxSoundPlayerMgr* music = kxSoundPlayerMgr::GetInst();
    music->startBackGroundMusic();
    // The whole list is compared, so the order counts as well: effects and old music are stopped
    // before the new track begins.
    EXPECT_EQ(engine()->calls(), (std::vector<std::string>{"stopAllEffects", "stopBackgroundMusic",
                                                           "playBackgroundMusic media/bg/login.mp3 loop"}));
    music->mainBackGroundMusic();
    EXPECT_EQ(engine()->getBackgroundMusic(), "media/bg/main_town.mp3");
    // A fixed seed makes random picks drawn from this generator family repeat from run to run.
    // With three equally likely tracks, the chance that 60 draws miss a given one is (2/3)^60,
    // about 3 in 100 billion.
    srand48(7);
    std::set<std::string> battleTracks;
    for (int i = 0; i < 60; ++i) {
        music->fireBackGroundMusic();
        EXPECT_TRUE(engine()->isBackgroundMusicLooping());
        battleTracks.insert(engine()->getBackgroundMusic());
    }
    // The set drops repeats, and equality works both ways: each of the three tracks must turn up
    // and no fourth may.
    EXPECT_EQ(battleTracks,
              (std::set<std::string>{"media/bg/battle_1.mp3", "media/bg/battle_2.mp3", "media/bg/battle_boss.mp3"}));
}

TEST_F(AudioTest, WithThePersistedMusicSwitchOffOrAnUnknownIdTheMusicStopsAndNoneStarts) {
    kxSoundPlayerMgr* music = kxSoundPlayerMgr::GetInst();
    // Music is started while the setting is on, so the second call has something to stop.
    music->mainBackGroundMusic();
    GameStore::GetInst()->setIsOpenBackgroundMusic(0);
    engine()->clearCalls();
    music->mainBackGroundMusic();
    EXPECT_EQ(engine()->calls(), (std::vector<std::string>{"stopAllEffects", "stopBackgroundMusic"}));
    EXPECT_FALSE(engine()->isBackgroundMusicPlaying());
    EXPECT_EQ(engine()->getBackgroundMusic(), "media/bg/main_town.mp3") << "stopped, its data kept";

    GameStore::GetInst()->setIsOpenBackgroundMusic(1);
    engine()->clearCalls();
    // The setting is on again and the flag asks for looping, which leaves the unknown id as the
    // reason nothing starts. The stops come first even so, so a wrong id silences the music that
    // was playing.
    music->EnableBackGroundMusic(2099, true);
    EXPECT_EQ(engine()->calls(), (std::vector<std::string>{"stopAllEffects", "stopBackgroundMusic"}));
}

}  // namespace
