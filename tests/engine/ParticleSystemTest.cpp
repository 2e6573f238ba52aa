/*
 * Loads particle files written to temporary folders and checks the resulting system, or the log
 * when there is none. A wrong value or broken file yields null and one log line, while a texture
 * that cannot be loaded still yields a system without one. A good file's values are then replaced
 * through setters, and the system is stopped and restarted.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "engine/ParticleSystem.h"
#include "engine/Texture2D.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolders.h"

namespace {

// Wraps the entries in a property list dictionary. They are inserted as they stand, so they must
// already be well-formed XML, but they may break the plist's own rules, as a key without a value
// does.
std::string plist(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + entries +
           "</dict>\n</plist>\n";
}

class ParticleSystemTest : public EngineTest {
protected:
    eng::testing::TempFolders folders;
};

TEST_F(ParticleSystemTest, AParticleFileGivesTheCountTheSpeedAndTheTexture) {
    eng::testing::writePng(folders, "img/effect/particle/snow.png", 16, 16);
    // The texture name has no folder, so it is looked up beside the particle file: snow.png
    // becomes img/effect/particle/snow.png. The width of 16 read below shows that this picture was
    // found.
    folders.writeResource("img/effect/particle/snow1.plist",
                          plist("  <key>maxParticles</key><integer>200</integer>\n"
                                "  <key>angle</key><real>270</real>\n"
                                "  <key>speed</key><real>35.5</real>\n"
                                "  <key>textureFileName</key><string>snow.png</string>\n"));
    eng::testing::LogCapture log;
    eng::ParticleSystem* snow = eng::ParticleSystem::create("img/effect/particle/snow1.plist");
    ASSERT_NE(snow, nullptr);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(snow->getTotalParticles(), 200u);
    EXPECT_FLOAT_EQ(snow->getSpeed(), 35.5f);
    ASSERT_NE(snow->getTexture(), nullptr);
    EXPECT_EQ(snow->getTexture()->getPixelsWide(), 16);
    EXPECT_TRUE(snow->isActive());

    snow->setSpeed(60.0f);
    snow->setTotalParticles(50);
    snow->setPosition(10, 20);
    snow->setTexture(nullptr);
    EXPECT_FLOAT_EQ(snow->getSpeed(), 60.0f);
    EXPECT_EQ(snow->getTotalParticles(), 50u);
    EXPECT_EQ(snow->getTexture(), nullptr);
    snow->stopSystem();
    EXPECT_FALSE(snow->isActive());
    snow->resetSystem();
    EXPECT_TRUE(snow->isActive());
}

TEST_F(ParticleSystemTest, BadFilesMakeNoSystemWithOneLineAndAMissingTextureOnlyWarns) {
    struct Case {
        const char* name;
        std::string content;
        const char* expected;
    } cases[] = {
        {"malformed", "<plist><dict>", "malformed.plist:1:"},
        {"not-a-dict", "<plist version=\"1.0\"><array/></plist>", "not a plist dictionary"},
        {"negative", plist("<key>maxParticles</key><integer>-1</integer>\n"), "\"maxParticles\""},
        {"fraction", plist("<key>maxParticles</key><real>1.5</real>\n"), "\"maxParticles\""},
        {"text-speed", plist("<key>speed</key><string>fast</string>\n"), "\"speed\""},
        {"no-value", plist("<key>speed</key>\n"), "\"speed\""},
    };
    // A count must be whole and not negative, so both -1 and 1.5 are refused rather than clamped
    // or rounded.
    for (const Case& c : cases) {
        std::string path = std::string("fx/") + c.name + ".plist";
        folders.writeResource(path, c.content);
        // A new capture for each case keeps the count of one line free of earlier failures.
        eng::testing::LogCapture log;
        EXPECT_EQ(eng::ParticleSystem::create(path), nullptr) << c.name;
        // This must be an ASSERT, because the next line indexes the first entry and an empty log
        // would make that undefined.
        ASSERT_EQ(log.lines().size(), 1u) << c.name;
        EXPECT_NE(log.lines()[0].find(c.expected), std::string::npos) << log.lines()[0];
    }
    eng::testing::LogCapture log;
    EXPECT_EQ(eng::ParticleSystem::create("fx/none.plist"), nullptr);
    EXPECT_TRUE(log.contains("fx/none.plist: the file cannot be read"));

    folders.writeResource("fx/lost.plist", plist("<key>textureFileName</key><string>gone.png</string>\n"));
    log.clear();
    eng::ParticleSystem* lost = eng::ParticleSystem::create("fx/lost.plist");
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->getTexture(), nullptr);
    // The file names no maxParticles, and a missing key gives zero instead of an error.
    EXPECT_EQ(lost->getTotalParticles(), 0u);
    EXPECT_EQ(log.count("[WARN] particle file fx/lost.plist: its texture fx/gone.png cannot be loaded"), 1u);
}

}  // namespace
