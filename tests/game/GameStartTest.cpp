/*
 * Checks the start of the game, from the launch to the first frame that shows the login screen.
 * Most tests launch the game on the shared fixture and then read what the start left behind: log
 * lines, director and scene settings, loaded tables, the random seed and the calls to the channel
 * SDK. The launch only requests the login stage, so anything that belongs to the login screen
 * needs one frame more. The settings line and the analytics key are tested as plain functions
 * without a launch.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "base/config/GameStore.h"
#include "base/table/CXmlReader.h"
#include "base/table/kxCsvMgr.h"
#include "core/cvLoginSys.h"
#include "engine/Array.h"
#include "engine/AudioEngine.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/MessageBox.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ManualClock.h"
#include "game/AnalyticsSettings.h"
#include "platform/ChannelSdk.h"
#include "screens/account/cvLoginLayer.h"
#include "ui/kxGameLayer.h"
#include "ui/kxUILayer.h"
#include "ui/kxUIMgr.h"

namespace {

// The start-up lines of the log, in order.
std::vector<std::string> startUpSteps(const eng::testing::LogCapture& log) {
    // Cuts each line down to its step name, so that details such as paths and counts do not
    // matter: "settings loaded: /w/UserDefault.xml" becomes "settings loaded" and then "settings".
    // Lines at other levels, such as warnings, are left out by the tag.
    std::vector<std::string> steps;
    const std::string tag = "[INFO] start-up: ";
    for (const auto& line : log.lines()) {
        if (line.compare(0, tag.size(), tag) != 0) continue;
        std::string step = line.substr(tag.size());
        // Without a comma or colon the search returns npos, and the whole text is kept as the
        // step.
        step = step.substr(0, step.find_first_of(",:"));
        // Whether the settings were read depends on the folder and the process (SettingsLine).
        if (step.compare(0, 9, "settings ") == 0) step = "settings";
        steps.push_back(step);
    }
    return steps;
}

TEST_F(GameTest, LaunchRunsTheStartUpStepsInOrder) {
    // The capture has to exist before the launch, or the first steps would be lost.
    eng::testing::LogCapture log;
    launch();
    // The whole list is compared, so a step that is added, dropped or moved fails the test, and
    // this list has to change with the start-up code.
    EXPECT_EQ(startUpSteps(log), (std::vector<std::string>{
                                     "configuration read", "director set up", "root node created", "CSV tables loaded",
                                     "XML tables loaded", "analytics started", "settings", "server list built",
                                     "game layer and UI layer added", "login stage requested", "frame update scheduled"}));
    EXPECT_TRUE(eng::shownMessageBoxes().empty());
}

// The settings line says what happened to the settings file.
TEST(GameStartSettings, TheLineSaysWhatBecameOfTheSettingsFile) {
    using State = eng::UserDefault::FileState;
    const std::string path = "/w/UserDefault.xml";
    const struct {
        // When this is false the file's state does not matter: the last two cases differ in state
        // and expect the same line.
        bool readNow;
        State state;
        const char* line;
    } cases[] = {
        {true, State::Read, "[INFO] start-up: settings loaded: /w/UserDefault.xml"},
        {true, State::Missing, "[INFO] start-up: settings not read: no file /w/UserDefault.xml yet; the defaults are used"},
        {true, State::Unreadable,
         "[WARN] start-up: settings not read: /w/UserDefault.xml cannot be read; the defaults are used"},
        {false, State::Read, "[INFO] start-up: settings not read again: they are read once per process"},
        {false, State::Missing, "[INFO] start-up: settings not read again: they are read once per process"},
    };
    for (const auto& c : cases) EXPECT_EQ(cvMireva::SettingsLine(c.readNow, c.state, path), c.line);
}

TEST_F(GameTest, LaunchSetsUpTheDirectorAndTheScene) {
    launch();
    eng::Director* director = eng::Director::getInstance();
    eng::GLView* view = director->getOpenGLView();
    EXPECT_EQ(view->getDesignResolutionSize(), eng::Size(1280, 720));
    EXPECT_EQ(view->getResolutionPolicy(), eng::ResolutionPolicy::NoBorder);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 45.0);
    EXPECT_EQ(director->isDisplayStats(), SystemConfig::GetInstance()->getDisplayStat());

    eng::Scene* scene = cvMireva::GetInst()->GetScene();
    EXPECT_EQ(director->getRunningScene(), scene);
    // The root node first, then the game layer, then the UI root layer drawn above it.
    eng::Array* children = scene->getChildren();
    // Stops the test before the children are read by index if the scene does not hold exactly
    // three.
    ASSERT_EQ(children->count(), 3u);
    EXPECT_EQ(children->objectAtIndex(0), cvMireva::GetInst());
    EXPECT_EQ(children->objectAtIndex(1), kxGameLayer::GetInst());
    EXPECT_EQ(children->objectAtIndex(2), kxUILayer::GetInst());
    EXPECT_TRUE(director->getScheduler()->isUpdateScheduled(cvMireva::GetInst()));

    EXPECT_NE(kxCsvMgr::GetInst()->GetCsvUiText(), nullptr);
    // The table must not be empty, or the comparison of the two counts below could pass as 0 equal
    // to 0.
    EXPECT_GT(CXmlReader::GetInstance()->GetServerlistTableCount(), 0);
    ASSERT_NE(cvLoginSys::mSeverList, nullptr);
    EXPECT_EQ(static_cast<int>(cvLoginSys::mSeverList->count()), CXmlReader::GetInstance()->GetServerlistTableCount());
}

TEST_F(GameTest, TheFirstFrameEntersTheLoginStageAndOpensTheLoginScreen) {
    launch();
    // The launch has asked for the login stage, but no stage is entered until a frame runs.
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_NONE));
    EXPECT_EQ(kxUILayer::GetInst()->getChildrenCount(), 0u);  // no screen before the first frame
    ASSERT_TRUE(frame());
    EXPECT_TRUE(GameWorld::IsBeInStage(GAME_STAGE_LOGIN));
    cvLoginLayer* login = kxUIMgr::FindUI<cvLoginLayer>();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->mTextVersion->getString(), "V0.0.0.0");  // no Java side here
    EXPECT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusic(), "media/bg/login.mp3");  // id 2074, looping
    EXPECT_TRUE(eng::AudioEngine::getInstance()->isBackgroundMusicLooping());
    // The login screen put the first server's addresses into the configuration.
    ServerInfo* first = cvLoginSys::GetServerInfoById(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cvLoginSys::mCurrentSelectedSever, 1);
    EXPECT_EQ(SystemConfig::GetInstance()->getLoginIp(), first->getLoginIp());
    EXPECT_EQ(SystemConfig::GetInstance()->getPort(), first->getServerPort());
}

TEST_F(GameTest, TheRootNodeSeedsTheRandomGeneratorWithTheClockInMilliseconds) {
    // The clock takes seconds and microseconds. The 592789 microseconds count as 592 whole
    // milliseconds and the rest is dropped.
    eng::testing::ManualClock clock(4294967, 592789);  // 4 294 967 592 ms = 2^32 + 296: the low 32 bits are 296
    launch();
    EXPECT_EQ(cvMireva::GetInst()->GetRandomSeed(), 296u);
    // This must be the first number drawn after the start. A draw made during the launch after the
    // seeding would shift the sequence and break the comparison.
    long first = lrand48();
    srand48(296);
    EXPECT_EQ(lrand48(), first);  // a second process started in the same millisecond draws the same
}

TEST_F(GameTest, TheChannelSdkStartsOnlyForSdkType1) {
    platform::ChannelSdk::Reset();
    launch();
    EXPECT_TRUE(platform::ChannelSdk::Calls().empty());
    // A second start in the same process needs the first one fully taken down: the application
    // goes first, then the game's state, then the engine.
    app.reset();
    GameTestTeardown();
    eng::testing::resetEngine();
    eng::FileUtils::getInstance()->setResourceRoot(GAME_ASSETS_DIR);
    // The configuration is loaded before the type is changed, since loading it afterwards could
    // put the file's own value back.
    SystemConfig::GetInstance()->LoadConfigXML();
    SystemConfig::GetInstance()->setSdkType(1);  // the configuration is read once
    launch();
    ASSERT_EQ(platform::ChannelSdk::Calls().size(), 5u);
    // The SDK's start is the last of the five calls. Only the beginning of its text is compared,
    // so its arguments are left open.
    EXPECT_EQ(platform::ChannelSdk::Calls()[4].rfind("initSDK(", 0), 0u);
}

TEST_F(GameTest, AFirstStartHasNoServerChosen) {
    // No frame is run, because opening the login screen selects a server and the test looks at the
    // state before that.
    launch();
    EXPECT_EQ(GameStore::GetInst()->getLastSelectedServerXMLId(), -1);  // a first start
}

TEST(AnalyticsSettingsTest, TheKeyIsASettingOfTheRequiredForm) {
    unsetenv("PETCARD_ANALYTICS_KEY");
    // With the variable unset the function still returns a key of the accepted form.
    EXPECT_TRUE(IsAnalyticsKeyForm(AnalyticsApplicationKey()));
    setenv("PETCARD_ANALYTICS_KEY", "0123456789ABCDEF0123456789ABCDEF", 1);
    EXPECT_EQ(AnalyticsApplicationKey(), "0123456789ABCDEF0123456789ABCDEF");
    eng::testing::LogCapture log;
    // A value of the wrong form is not handed on: a key of the right form comes back, and the log
    // names the variable.
    setenv("PETCARD_ANALYTICS_KEY", "not a key", 1);
    EXPECT_TRUE(IsAnalyticsKeyForm(AnalyticsApplicationKey()));
    EXPECT_TRUE(log.contains("PETCARD_ANALYTICS_KEY"));
    // The environment belongs to the whole process, so the variable is removed again for the tests
    // that run later.
    unsetenv("PETCARD_ANALYTICS_KEY");
    // The same 32 digits with small letters are refused, so the form depends on case.
    EXPECT_FALSE(IsAnalyticsKeyForm("0123456789abcdef0123456789abcdef"));
}

}  // namespace
