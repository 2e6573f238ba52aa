/*
 * Drives the shared audio engine through its music and effect calls, then checks the playing
 * state, the volume, the effect handles and the recorded calls. Both tests use the one instance
 * from getInstance and expect it to start fresh: the first recorded call and handle 1 must be
 * their own.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/AudioEngine.h"

namespace {

class AudioEngineTest : public EngineTest {};

TEST_F(AudioEngineTest, KeepsTheMusicStateAndRecordsCalls) {
    eng::AudioEngine* a = eng::AudioEngine::getInstance();
    a->playBackgroundMusic("media/login.mp3", true);
    EXPECT_TRUE(a->isBackgroundMusicPlaying());
    a->pauseBackgroundMusic();
    EXPECT_FALSE(a->isBackgroundMusicPlaying());
    a->resumeBackgroundMusic();
    EXPECT_TRUE(a->isBackgroundMusicPlaying());
    // A volume above the range is clamped: 1.5 reads back as 1.0.
    a->setBackgroundMusicVolume(1.5f);
    EXPECT_FLOAT_EQ(a->getBackgroundMusicVolume(), 1.0f);
    a->stopBackgroundMusic(true);
    EXPECT_EQ(a->getBackgroundMusic(), "");
    a->resumeBackgroundMusic();  // nothing to resume
    EXPECT_FALSE(a->isBackgroundMusicPlaying());
    EXPECT_EQ(a->calls().front(), "playBackgroundMusic media/login.mp3 loop");
}

TEST_F(AudioEngineTest, EffectsAnswerIncreasingHandles) {
    eng::AudioEngine* a = eng::AudioEngine::getInstance();
    unsigned int first = a->playEffect("media/hit.mp3");
    unsigned int second = a->playEffect("media/hit.mp3", true);
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
    a->stopAllEffects();
    EXPECT_EQ(a->calls().back(), "stopAllEffects");
}

}  // namespace
