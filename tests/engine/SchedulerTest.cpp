/*
 * Steps the engine's frames by hand with a chosen frame time and checks which timers, updates and
 * queued functions fire, how often and with what time. The fixture puts one recording node into a
 * running scene; a test schedules on it or on nodes of its own, steps frames, and compares the
 * recorded calls with the arithmetic of frame count times frame time. Later tests tie timers to
 * the life of nodes: removal, cleanup, entering the scene and reference counts. Scheduling has to
 * come before the stepping, since callbacks are delivered while frames run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "engine/CompositeActions.h"
#include "engine/IntervalActions.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/testing/Frames.h"

namespace {

class Ticker : public eng::Node {
public:
    static Ticker* create() {
        // The reference from new is handed to the autorelease pool, so a caller who needs the node
        // beyond the pool's next drain must give it a parent or retain it.
        Ticker* t = new Ticker;
        t->autorelease();
        return t;
    }
    void tick(float dt) { calls.push_back(dt); }
    void other(float) { ++others; }
    void update(float dt) override { updates.push_back(dt); }
    // One entry for each call, holding the time passed to it, so the size gives the number of
    // calls and the values give their timing.
    std::vector<float> calls;
    std::vector<float> updates;
    int others = 0;
};

class SchedulerTest : public EngineTest {
protected:
    // The scene is handed to the director before the node joins it, so tests can schedule on the
    // node and step at once. A node outside the running scene would have its timers held back.
    void SetUp() override {
        EngineTest::SetUp();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        ticker = Ticker::create();
        scene->addChild(ticker);
    }
    eng::Scene* scene = nullptr;
    Ticker* ticker = nullptr;
    const float dt = 1.0f / 45.0f;
};

TEST_F(SchedulerTest, SelectorFiresAtItsInterval) {
    ticker->schedule(eng::scheduleSelector(&Ticker::tick), 1.0f);
    // 44 frames come to 44/45 s, about 0.978 s, which is just short of the interval.
    eng::testing::stepFrames(44, dt);
    EXPECT_TRUE(ticker->calls.empty());
    eng::testing::stepFrames(1, dt);  // 45 frames of 1/45 s make the second
    ASSERT_EQ(ticker->calls.size(), 1u);
    // The selector receives the time gathered since it was scheduled, not the last frame's 1/45 s.
    // That time is a sum of 45 rounded floats, hence the tolerance.
    EXPECT_NEAR(ticker->calls[0], 1.0f, 1e-4);
    eng::testing::stepFrames(45, dt);
    EXPECT_EQ(ticker->calls.size(), 2u);
}

TEST_F(SchedulerTest, AnIntervalOfNoWholeNumberOfFramesKeepsItsPace) {
    // 0.1 s is four and a half frames of 1/45 s: the time past each call
    // counts towards the next, so ten seconds make a hundred calls (not the
    // ninety of a call every fifth frame).
    ticker->schedule(eng::scheduleSelector(&Ticker::tick), 0.1f);
    eng::testing::stepFrames(450, dt);
    // 450 frames make 10 s, and 10 / 0.1 = 100. The last call falls due right at the end, so
    // rounding may leave it one frame away; the tolerance of one call covers that.
    EXPECT_NEAR(static_cast<double>(ticker->calls.size()), 100.0, 1.0);
}

TEST_F(SchedulerTest, IntervalZeroFiresEveryFrame) {
    ticker->schedule(eng::scheduleSelector(&Ticker::tick));
    eng::testing::stepFrames(3, dt);
    ASSERT_EQ(ticker->calls.size(), 3u);
    for (float passed : ticker->calls) EXPECT_FLOAT_EQ(passed, dt);  // each call gets its own frame's time
}

TEST_F(SchedulerTest, RepeatCountAndDelay) {
    // First call after 0.5 s, then every 0.4 s, repeat + 1 = 3 calls in all.
    ticker->schedule(eng::scheduleSelector(&Ticker::tick), 0.4f, 2, 0.5f);
    eng::testing::stepFrames(20, 0.05f);  // 1.0 s
    EXPECT_EQ(ticker->calls.size(), 2u);  // at 0.5 and 0.9
    // These frames run on to 3.0 s, far past the third call at 1.3 s, so a fourth call at 1.7 s
    // would show up in the count.
    eng::testing::stepFrames(40, 0.05f);
    EXPECT_EQ(ticker->calls.size(), 3u);  // at 1.3, then no more
    // A timer that has used up its repeats removes itself; no unschedule call is needed.
    EXPECT_FALSE(ticker->isScheduled(eng::scheduleSelector(&Ticker::tick)));
}

TEST_F(SchedulerTest, ScheduleOnceFiresOnce) {
    ticker->scheduleOnce(eng::scheduleSelector(&Ticker::tick), 0.1f);
    // The call is due after two frames of 0.05 s; the other 28 frames show that it does not
    // repeat.
    eng::testing::stepFrames(30, 0.05f);
    EXPECT_EQ(ticker->calls.size(), 1u);
}

TEST_F(SchedulerTest, PausingATargetPausesItsSelectorsAndUpdate) {
    ticker->schedule(eng::scheduleSelector(&Ticker::tick));
    ticker->scheduleUpdate();
    // Pausing goes by target, so one call holds back both the selector and the update.
    eng::Director::getInstance()->getScheduler()->pauseTarget(ticker);
    eng::testing::stepFrames(5, dt);
    EXPECT_TRUE(ticker->calls.empty());
    EXPECT_TRUE(ticker->updates.empty());
    eng::Director::getInstance()->getScheduler()->resumeTarget(ticker);
    eng::testing::stepFrames(2, dt);
    // Two calls and not seven: the five paused frames are not made up for after resuming.
    EXPECT_EQ(ticker->calls.size(), 2u);
    EXPECT_EQ(ticker->updates.size(), 2u);
}

TEST_F(SchedulerTest, RemovingWithCleanupStopsSelectorsAndWithoutKeepsThemPaused) {
    Ticker* kept = Ticker::create();
    scene->addChild(kept);
    ticker->schedule(eng::scheduleSelector(&Ticker::tick));
    kept->schedule(eng::scheduleSelector(&Ticker::tick));
    // Removal from the scene drops the parent's reference. These extra references keep both nodes
    // readable afterwards and are given back at the end of the test.
    ticker->retain();
    kept->retain();
    ticker->removeFromParentAndCleanup(true);
    // Without cleanup the timer stays registered but paused, so isScheduled stays true while no
    // calls arrive. With cleanup, as for the other node, the registration itself goes.
    kept->removeFromParentAndCleanup(false);
    eng::testing::stepFrames(3, dt);
    EXPECT_TRUE(ticker->calls.empty());
    EXPECT_FALSE(ticker->isScheduled(eng::scheduleSelector(&Ticker::tick)));
    EXPECT_TRUE(kept->calls.empty());
    EXPECT_TRUE(kept->isScheduled(eng::scheduleSelector(&Ticker::tick)));
    scene->addChild(kept);  // back in the scene, its selector runs again
    eng::testing::stepFrames(1, dt);
    EXPECT_EQ(kept->calls.size(), 1u);
    // Called without an argument, removal also cleans up, so the timer is gone before the test
    // gives up its reference.
    kept->removeFromParent();
    ticker->release();
    kept->release();
}

TEST_F(SchedulerTest, AScreenClosedWithCleanupTakesTheTimersAndActionsOfItsWholeTreeAlong) {
    eng::testing::stepFrames(1, dt);  // the fixture's own objects settle in the pool
    // The baseline for the leak check at the end. Taken before the frame above, it would still
    // count pooled objects that are about to go, and the final comparison would fail.
    const long before = eng::Ref::liveObjects();
    eng::Node* screen = eng::Node::create();
    Ticker* inner = Ticker::create();
    eng::Node* holder = eng::Node::create();
    holder->addChild(inner);
    screen->addChild(holder);
    scene->addChild(screen);
    // A timer, an update and an endless action are three separate registrations, and each has to
    // be dropped when the screen closes. The action never ends by itself, so cleanup has to stop
    // it.
    inner->schedule(eng::scheduleSelector(&Ticker::tick), 0.5f);
    inner->scheduleUpdate();
    inner->runAction(eng::RepeatForever::create(eng::DelayTime::create(1.0f)));
    eng::testing::stepFrames(2, dt);
    EXPECT_EQ(inner->updates.size(), 2u);
    inner->retain();  // for the checks below
    // Only the top node is removed, while the registrations belong to its grandchild, so cleanup
    // has to travel down through holder.
    screen->removeFromParent();
    EXPECT_FALSE(inner->isScheduled(eng::scheduleSelector(&Ticker::tick)));
    EXPECT_FALSE(eng::Director::getInstance()->getScheduler()->isUpdateScheduled(inner));
    EXPECT_EQ(inner->numberOfRunningActions(), 0u);
    // The tree went with its last holder, the scene; neither the scheduler nor the actions hold it.
    EXPECT_EQ(inner->retainCount(), 1u);
    // The test's reference outlives holder, so the child's parent pointer must be cleared when
    // holder goes or it would dangle.
    EXPECT_EQ(inner->getParent(), nullptr);
    inner->release();
    eng::testing::stepFrames(1, dt);
    EXPECT_EQ(eng::Ref::liveObjects(), before) << "nothing holds the tree any more";
}

TEST_F(SchedulerTest, NodeScheduledBeforeEnteringTheSceneWaitsForIt) {
    Ticker* outside = Ticker::create();
    outside->schedule(eng::scheduleSelector(&Ticker::tick));
    // The node has no parent yet, so its timer waits. These two frames are not made up for later:
    // the count after entering is one, not three.
    eng::testing::stepFrames(2, dt);
    EXPECT_TRUE(outside->calls.empty());
    scene->addChild(outside);
    eng::testing::stepFrames(1, dt);
    EXPECT_EQ(outside->calls.size(), 1u);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenRegistration) {
    std::vector<std::string> order;
    // Derives from Ref and not from Node, so it has no scene to start or stop it and is registered
    // with the scheduler directly.
    struct Named : eng::Ref {
        Named(std::vector<std::string>* o, std::string n) : out(o), name(std::move(n)) {}
        void update(float) override { out->push_back(name); }
        std::vector<std::string>* out;
        std::string name;
    };
    auto* s = eng::Director::getInstance()->getScheduler();
    Named* a = new Named(&order, "a");
    Named* b = new Named(&order, "b");
    Named* c = new Named(&order, "c");
    s->scheduleUpdate(a, 0, false);
    // Registered second but with the lowest priority, so it runs first. The two at priority 0 keep
    // the order in which they were registered, which gives b, a, c.
    s->scheduleUpdate(b, -1, false);
    s->scheduleUpdate(c, 0, false);
    eng::testing::stepFrames(1, dt);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c"}));
    for (Named* n : {a, b, c}) {
        // Unscheduling comes before the release because the objects write into a vector local to
        // this test; a later update would write through a dangling pointer.
        s->unscheduleUpdate(n);
        n->release();
    }
}

TEST_F(SchedulerTest, TimeScaleScalesTheFrameTime) {
    ticker->scheduleUpdate();
    eng::Director::getInstance()->getScheduler()->setTimeScale(2.0f);
    eng::testing::stepFrames(1, 0.5f);
    ASSERT_EQ(ticker->updates.size(), 1u);
    // A step of 0.5 s times a scale of 2 reaches the update as 1.0 s.
    EXPECT_FLOAT_EQ(ticker->updates[0], 1.0f);
}

TEST_F(SchedulerTest, FunctionsQueuedFromAnyThreadRunAtTheStartOfTheNextFrame) {
    int runs = 0;
    // The lambda holds runs by reference, so it has to be run before this test returns; the next
    // step does that.
    eng::Director::getInstance()->getScheduler()->performFunctionInMainThread([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    eng::testing::stepFrames(1, dt);
    EXPECT_EQ(runs, 1);
    // The second frame shows that a queued function is dropped once it has run.
    eng::testing::stepFrames(1, dt);
    EXPECT_EQ(runs, 1);
}

TEST_F(SchedulerTest, SelectorMayUnscheduleItselfAndAnother) {
    struct Self : eng::Node {
        // Changes the scheduler's list for this target while the scheduler is working through it,
        // removing both the running entry and one still waiting for its turn.
        void first(float) {
            ++firstCalls;
            unschedule(eng::scheduleSelector(&Self::first));
            unschedule(eng::scheduleSelector(&Self::second));
        }
        void second(float) { ++secondCalls; }
        int firstCalls = 0, secondCalls = 0;
    };
    Self* s = new Self;
    scene->addChild(s);
    // The scene now holds the node, so the reference from new can go; s stays valid as long as the
    // node is in the scene.
    s->release();
    s->schedule(eng::scheduleSelector(&Self::first));
    s->schedule(eng::scheduleSelector(&Self::second));
    eng::testing::stepFrames(3, dt);
    EXPECT_EQ(s->firstCalls, 1);
    // The first selector was registered first and runs first, so in frame one it removes the
    // second before its turn comes. An entry removed in mid-frame must not fire even in that same
    // frame.
    EXPECT_EQ(s->secondCalls, 0);
}

}  // namespace
