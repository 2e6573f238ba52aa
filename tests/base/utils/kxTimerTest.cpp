/*
 * Steps timers with a hand-moved clock, so the gathered milliseconds are exact and no test has to
 * sleep. Each test spends its first Update on starting the timer; later ones add the time passed
 * since the previous Update and, once the interval is reached, answer with the callback's result.
 */
#include <gtest/gtest.h>

#include "base/utils/kxTimer.h"
#include "engine/testing/ManualClock.h"

namespace {

TEST(kxTimerTest, CallsBackOnceTheIntervalHasGathered) {
    eng::testing::ManualClock clock(100, 0);
    int calls = 0;
    kxTimer t(1000, [&](void*) { return ++calls; });
    EXPECT_EQ(t.Update(), 0);  // the first update only starts it
    EXPECT_TRUE(t.IsStarted());
    clock.advanceMilliseconds(400);
    EXPECT_EQ(t.Update(), 0);
    clock.advanceMilliseconds(400);
    EXPECT_EQ(t.Update(), 0);
    clock.advanceMilliseconds(400);
    EXPECT_EQ(t.Update(), 1);  // 1200 ms gathered
    // The call takes off one interval and carries the rest over: 1200 - 1000 = 200.
    EXPECT_EQ(t.GetAccumulated(), 200u);
    EXPECT_EQ(t.GetLastStep(), 400u);
}

TEST(kxTimerTest, IntervalZeroCallsBackEveryUpdateAfterTheFirst) {
    eng::testing::ManualClock clock;
    int calls = 0;
    kxTimer t(0, [&](void*) { ++calls; return 7; });
    EXPECT_EQ(t.Update(), 0);
    clock.advanceMilliseconds(1);
    EXPECT_EQ(t.Update(), 7);
    EXPECT_EQ(t.Update(), 7);  // even without time passing
    EXPECT_EQ(calls, 2);
}

TEST(kxTimerTest, AtMostOneCallPerUpdate) {
    eng::testing::ManualClock clock;
    int calls = 0;
    kxTimer t(100, [&](void*) { ++calls; return 1; });
    t.Update();
    clock.advanceMilliseconds(350);
    t.Update();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(t.GetAccumulated(), 250u);
    t.Update();
    t.Update();
    EXPECT_EQ(calls, 3);
    // The clock stands still, yet both updates call back from the backlog: 250, then 150, then 50.
    EXPECT_EQ(t.GetAccumulated(), 50u);
}

TEST(kxTimerTest, SubMillisecondStepsAreTruncated) {
    eng::testing::ManualClock clock;
    kxTimer t(10, nullptr);
    t.Update();
    clock.advanceMicroseconds(1999);
    EXPECT_EQ(t.Update(), 0);  // no callback: answers 0
    // 1999 microseconds count as 1 whole millisecond, not rounded up to 2.
    EXPECT_EQ(t.GetLastStep(), 1u);
}

TEST(kxTimerTest, UserDataReachesTheCallback) {
    eng::testing::ManualClock clock;
    int data = 5;
    kxTimer t(0, [](void* d) { return *static_cast<int*>(d); }, &data);
    t.Update();
    EXPECT_EQ(t.Update(), 5);
}

}  // namespace
