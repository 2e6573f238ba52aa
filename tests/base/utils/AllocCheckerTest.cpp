/*
 * Checks a registry of live objects, filed by class name in static state that both tests share.
 * Each test therefore calls Shutdown first, to drop entries that earlier code left, and again at
 * the end.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "base/utils/AllocChecker.h"

namespace {

TEST(AllocCheckerTest, CountsAndRemovesFirstOccurrence) {
    AllocChecker::Shutdown();
    int a = 0, b = 0;
    AllocChecker::AllocObject("cvPet", &a);
    AllocChecker::AllocObject("cvPet", &a);
    AllocChecker::AllocObject("kxTask", &b);
    EXPECT_EQ(AllocChecker::ShowAllocObjects(), 3);
    AllocChecker::ReleaseObject("cvPet", &a);
    EXPECT_EQ(AllocChecker::getDictionary()["cvPet"].size(), 1u);
    AllocChecker::ReleaseObject("cvPet", &b);  // absent: nothing
    AllocChecker::ReleaseObject("nothing", &b);
    AllocChecker::ReleaseObject("kxTask", &b);
    EXPECT_EQ(AllocChecker::getDictionary().count("kxTask"), 0u);  // emptied entries go
    EXPECT_EQ(AllocChecker::ShowAllocObjects(), 1);
    AllocChecker::Shutdown();
    EXPECT_EQ(AllocChecker::ShowAllocObjects(), 0);
}

TEST(AllocCheckerTest, SafeFromManyThreads) {
    AllocChecker::Shutdown();
    std::vector<std::thread> threads;
    std::vector<int> slots(8 * 500);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &slots] {
            // t % 2 gives two names, so four threads contend for each entry. A thread releases
            // only addresses it added itself, 250 of its 500, which leaves 8 * 250 = 2000 whatever
            // the interleaving.
            for (int i = 0; i < 500; ++i) AllocChecker::AllocObject("c" + std::to_string(t % 2), &slots[t * 500 + i]);
            for (int i = 0; i < 250; ++i) AllocChecker::ReleaseObject("c" + std::to_string(t % 2), &slots[t * 500 + i]);
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(AllocChecker::ShowAllocObjects(), 8 * 250);
    AllocChecker::Shutdown();
}

}  // namespace
