#pragma once
// Time that only moves when told to. While an instance lives it is the
// engine's wall clock (Clock) and its steady clock (SteadyClock); the system's
// clocks come back when it is destroyed. Time passing (advance) moves both;
// setting the wall clock (set), as a player or the network may, moves only
// the wall clock.
#include <atomic>

#include "engine/Clock.h"

namespace eng {
namespace testing {

class ManualClock {
public:
    explicit ManualClock(long long seconds = 1700000000, long long microseconds = 0);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    // Sets the wall clock alone; the steady clock does not move.
    void set(long long seconds, long long microseconds = 0);
    // Time passes: both clocks move.
    void advanceMilliseconds(long long ms) { advanceMicroseconds(ms * 1000); }
    void advanceMicroseconds(long long us);
    WallTime now() const;
    long long steadyMilliseconds() const { return steadyMicros_.load() / 1000; }

private:
    std::atomic<long long> micros_;
    std::atomic<long long> steadyMicros_{0};
};

// Seconds since 1970 of a local time in the process's time zone (month from 1).
long long LocalSeconds(int year, int month, int day, int hour, int minute = 0, int second = 0);

}  // namespace testing
}  // namespace eng
