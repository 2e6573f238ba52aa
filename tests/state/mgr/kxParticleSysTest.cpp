// The snow particle layer.
#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/Texture2D.h"
#include "engine/testing/EngineReset.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolders.h"
#include "state/mgr/kxParticleSys.h"

namespace {

// Fixture for the snow layer. Tests that want an emitter write its files first with writeSnow();
// one test leaves them out to see the layer without an emitter.
class ParticleSysTest : public ::testing::Test {
protected:
    void SetUp() override { eng::testing::resetEngine(); }
    void TearDown() override { eng::testing::resetEngine(); }
    void writeSnow() {
        // The file's speed of 20 differs on purpose from the 60 that the layer sets, so a test can
        // tell which of the two won. The particle count of 120 is left to the file.
        folders.writeResource(kxParticleSys::kSnowFile,
                              "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>"
                              "<key>maxParticles</key><integer>120</integer>"
                              "<key>speed</key><real>20</real></dict></plist>\n");
        eng::testing::writePng(folders, kxParticleSys::kSnowTexture, 8, 8);
    }
    eng::testing::TempFolders folders;
};

TEST_F(ParticleSysTest, TheSnowStartsFromItsFileAtTheLayersOriginAtSpeedSixty) {
    writeSnow();
    kxParticleSys* layer = kxParticleSys::Create(2, eng::Point(300.0f, 400.0f));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getType(), 2);
    EXPECT_EQ(layer->getPosition(), eng::Point(300.0f, 400.0f));
    eng::ParticleSystem* emitter = layer->getEmitter();
    ASSERT_NE(emitter, nullptr);
    // The emitter is a child at (0, 0), so the layer's own position places the snow and moving the
    // layer moves it too.
    EXPECT_EQ(emitter->getParent(), layer);
    EXPECT_EQ(emitter->getZOrder(), 10);
    EXPECT_EQ(emitter->getPosition(), eng::Point(0.0f, 0.0f));
    // The layer overrides the 20 read from the file, whereas the count of 120 below comes through
    // unchanged.
    EXPECT_FLOAT_EQ(layer->GetEmitterSpeed(), 60.0f);
    EXPECT_EQ(emitter->getTotalParticles(), 120u);
    ASSERT_NE(emitter->getTexture(), nullptr);
    EXPECT_EQ(emitter->getTexture()->getPixelsWide(), 8);

    // The layer's setters act on the live emitter, so the new values are read from the emitter
    // itself.
    layer->SetTotalParticle(50);
    layer->SetEmitterSpeed(12.5f);
    layer->SetEmitterPos(eng::Point(5.0f, 6.0f));
    EXPECT_EQ(emitter->getTotalParticles(), 50u);
    EXPECT_FLOAT_EQ(emitter->getSpeed(), 12.5f);
    EXPECT_EQ(emitter->getPosition(), eng::Point(5.0f, 6.0f));
    layer->Stop();
    EXPECT_FALSE(emitter->isActive());
}

TEST_F(ParticleSysTest, WithoutItsParticleFileTheLayerHasNoEmitterAndSaysSo) {
    eng::testing::LogCapture log;
    // No files were written for this test. Create still returns a layer, so callers have to expect
    // a null emitter on a valid one.
    kxParticleSys* layer = kxParticleSys::Create(0, eng::Point(10.0f, 20.0f));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getEmitter(), nullptr);
    EXPECT_TRUE(log.contains("snow1.plist"));
    layer->Stop();  // nothing to stop, no harm
    layer->SetEmitterSpeed(1.0f);
    // The 1.0 set just before was dropped, as there is no emitter to hold it; the getter answers 0
    // instead.
    EXPECT_FLOAT_EQ(layer->GetEmitterSpeed(), 0.0f);
}

TEST_F(ParticleSysTest, TheSampleSnowFallsFromTheTopRightCornerAcrossTheWindow) {
    writeSnow();
    // The sample picture is 4 pixels wide and the file's is 8, so the width tells which texture
    // the emitter carries.
    eng::testing::writePng(folders, kxParticleSys::kSampleTexture, 4, 4);
    kxParticleSys* layer = kxParticleSys::Create(0, eng::Point());
    eng::ParticleSystem* first = layer->getEmitter();
    layer->SampleTest();
    eng::ParticleSystem* sample = layer->getEmitter();
    ASSERT_NE(sample, nullptr);
    EXPECT_NE(sample, first);
    EXPECT_EQ(first->getParent(), nullptr) << "the file's snow gave way";
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    EXPECT_EQ(sample->getPosition(), eng::Point(window.width, window.height));
    // The spread equals the full window width, so snow born around the right corner reaches across
    // to the left edge. No vertical spread keeps the births on the top edge.
    EXPECT_EQ(sample->getPosVar(), eng::Point(window.width, 0.0f));
    EXPECT_FLOAT_EQ(sample->getSpeed(), 60.0f);
    EXPECT_EQ(sample->getTotalParticles(), eng::ParticleSystem::kSnowParticles);
    ASSERT_NE(sample->getTexture(), nullptr);
    EXPECT_EQ(sample->getTexture()->getPixelsWide(), 4);
    EXPECT_EQ(sample->getParent(), layer);
}

}  // namespace
