#pragma once
// A wall clock that only moves when told to. While an instance lives it is
// the engine's clock; the system clock comes back when it is destroyed.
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

    void set(long long seconds, long long microseconds = 0);
    void advanceMilliseconds(long long ms) { advanceMicroseconds(ms * 1000); }
    void advanceMicroseconds(long long us);
    WallTime now() const;

private:
    std::atomic<long long> micros_;
};

// Seconds since 1970 of a local time in the process's time zone (month from 1).
long long LocalSeconds(int year, int month, int day, int hour, int minute = 0, int second = 0);

}  // namespace testing
}  // namespace eng
