/*
 * Replaces the engine's wall and steady clocks with two microsecond counters that a test moves by
 * hand. The installed callbacks read them through `this`, so the destructor takes them out.
 */
#include "engine/testing/ManualClock.h"

#include <ctime>

#include "engine/SteadyClock.h"

namespace eng {
namespace testing {

ManualClock::ManualClock(long long seconds, long long microseconds) : micros_(seconds * 1000000 + microseconds) {
    Clock::setSource([this] { return now(); });
    SteadyClock::setSource([this] { return steadyMilliseconds(); });
}

ManualClock::~ManualClock() {
    Clock::setSource(nullptr);
    SteadyClock::setSource(nullptr);
}

void ManualClock::set(long long seconds, long long microseconds) { micros_ = seconds * 1000000 + microseconds; }

void ManualClock::advanceMicroseconds(long long us) {
    micros_ += us;
    steadyMicros_ += us;
}

WallTime ManualClock::now() const {
    // Read once, so both parts belong to the same moment: 1500000 gives 1 second and 500000
    // microseconds.
    long long m = micros_.load();
    return WallTime{m / 1000000, m % 1000000};
}

long long LocalSeconds(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return Clock::makeTime(t);
}

}  // namespace testing
}  // namespace eng
