#pragma once
// Time that only moves forward, for waits and time-outs. The wall clock
// (Clock) is the one a player or the network may set, back or forward; this
// one never jumps, so a wait measured on it lasts what it should. Tests
// replace the source (testing::ManualClock moves it as time passes).
#include <functional>

namespace eng {

class SteadyClock {
public:
    // Milliseconds since an arbitrary start, never smaller than an earlier answer.
    using Source = std::function<long long()>;

    static long long milliseconds();

    // Replaces the source of `milliseconds`; a null source restores the system's steady clock.
    static void setSource(Source source);
};

}  // namespace eng
