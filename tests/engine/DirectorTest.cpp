/*
 * Checks the director's view scaling, frame loop and scene replacement, and the engine's
 * application handlers, clock, log and message boxes. Each test runs on an engine freshly reset by
 * the fixture, with a 1280x720 design size. Animation moves on when the test steps frames itself,
 * so frame counts and update counts can be compared exactly. Log output is seen through a capture
 * object that has to exist before the call that writes the line.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/testing/Frames.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ManualClock.h"

namespace {

class DirectorTest : public EngineTest {};

TEST_F(DirectorTest, NoBorderPolicyScalesByTheLargerRatio) {
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    view->setFrameSize(eng::Size(1920, 1200));  // 1.5 wide, 1.667 high
    EXPECT_FLOAT_EQ(view->getScaleX(), 1200.0f / 720.0f);
    EXPECT_FLOAT_EQ(view->getScaleY(), 1200.0f / 720.0f);
    // The visible size is the frame divided by the scale: 1920 / 1.6667 = 1152 and 1200 / 1.6667 =
    // 720. The 1280 - 1152 = 128 points that do not fit are cut equally from both sides, which
    // puts the origin at x = 64.
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    EXPECT_NEAR(visible.width, 1152.0f, 1e-3);
    EXPECT_NEAR(visible.height, 720.0f, 1e-3);
    eng::Point origin = eng::Director::getInstance()->getVisibleOrigin();
    EXPECT_NEAR(origin.x, 64.0f, 1e-3);
    EXPECT_NEAR(origin.y, 0.0f, 1e-3);
    EXPECT_EQ(eng::Director::getInstance()->getWinSize(), eng::Size(1280, 720));
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFrames) {
    struct Counter : eng::Node {
        int n = 0;
        void update(float) override { ++n; }
    };
    eng::Scene* scene = eng::Scene::create();
    eng::Director* d = eng::Director::getInstance();
    d->runWithScene(scene);
    Counter* c = new Counter;
    scene->addChild(c);
    // The scene holds its own reference after addChild, so giving up the one from new leaves c
    // usable below and ties its life to the scene.
    c->release();
    c->scheduleUpdate();
    d->stopAnimation();
    // stepFrames returns how many frames really ran. While stopped that is 0, and those three
    // attempts are missing from the total too, which ends at 3 and not 6.
    EXPECT_EQ(eng::testing::stepFrames(3), 0u);
    EXPECT_EQ(c->n, 0);
    d->startAnimation();
    EXPECT_EQ(eng::testing::stepFrames(3), 3u);
    EXPECT_EQ(c->n, 3);
    EXPECT_EQ(d->getTotalFrames(), 3u);
}

TEST_F(DirectorTest, ReplacingTheSceneCleansTheOldOneUp) {
    eng::Director* d = eng::Director::getInstance();
    eng::Scene* first = eng::Scene::create();
    // The extra reference keeps the old scene readable after replaceScene has let go of it. The
    // last line of the test pays it back.
    first->retain();
    d->runWithScene(first);
    EXPECT_TRUE(first->isRunning());
    d->replaceScene(eng::Scene::create());
    EXPECT_FALSE(first->isRunning());
    eng::testing::stepFrames(1);  // the pool lets go of its reference too
    EXPECT_EQ(first->retainCount(), 1u);
    first->release();
}

TEST_F(DirectorTest, ApplicationHandlersAreCalled) {
    struct App : eng::Application {
        int launched = 0, background = 0, foreground = 0;
        bool applicationDidFinishLaunching() override { ++launched; return true; }
        void applicationDidEnterBackground() override { ++background; }
        void applicationWillEnterForeground() override { ++foreground; }
    } app;
    // Constructing app is enough to make it the current instance; nothing registers it explicitly.
    EXPECT_EQ(eng::Application::getInstance(), &app);
    EXPECT_TRUE(app.launch());
    eng::Application::getInstance()->applicationDidEnterBackground();
    eng::Application::getInstance()->applicationWillEnterForeground();
    EXPECT_EQ(app.launched + app.background + app.foreground, 3);
}

TEST_F(DirectorTest, ManualClockDrivesWallTime) {
    eng::testing::ManualClock clock(1000, 999000);
    // The clock starts at 1000 s plus 999000 microseconds, which is 1000 x 1000 + 999 = 1000999
    // ms.
    EXPECT_EQ(eng::Clock::milliseconds(), 1000999);
    clock.advanceMilliseconds(2);
    eng::WallTime t = eng::Clock::now();
    // Adding 2 ms gives 1001000 microseconds, so one whole second is carried: 1001 s and 1000
    // microseconds remain.
    EXPECT_EQ(t.seconds, 1001);
    EXPECT_EQ(t.microseconds, 1000);
}

TEST_F(DirectorTest, LogAndAssertionLogAreCapturedAndNeverAbort) {
    eng::testing::LogCapture capture;
    eng::log("[INFO] value %d", 42);
    ENG_ASSERT_LOG("a member of the wrong kind");
    EXPECT_TRUE(capture.contains("[INFO] value 42"));
    EXPECT_EQ(capture.count("a member of the wrong kind"), 1u);
}

TEST_F(DirectorTest, MessageBoxesAreLoggedAndRecorded) {
    eng::testing::LogCapture capture;
    eng::MessageBox("can not find \"name\"", "error");
    auto boxes = eng::shownMessageBoxes();
    // An ASSERT, because the lines below index the first element and must not run on an empty
    // list.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "error");
    EXPECT_EQ(boxes[0].text, "can not find \"name\"");
    EXPECT_TRUE(capture.contains("can not find"));
}

}  // namespace
