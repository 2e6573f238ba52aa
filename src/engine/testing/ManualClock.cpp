#include "engine/testing/ManualClock.h"

namespace eng {
namespace testing {

ManualClock::ManualClock(long long seconds, long long microseconds) : micros_(seconds * 1000000 + microseconds) {
    Clock::setSource([this] { return now(); });
}

ManualClock::~ManualClock() { Clock::setSource(nullptr); }

void ManualClock::set(long long seconds, long long microseconds) { micros_ = seconds * 1000000 + microseconds; }

void ManualClock::advanceMicroseconds(long long us) { micros_ += us; }

WallTime ManualClock::now() const {
    long long m = micros_.load();
    return WallTime{m / 1000000, m % 1000000};
}

}  // namespace testing
}  // namespace eng
