/*
 * Turns the wall-clock time between updates into whole milliseconds and pays for each callback
 * with one interval.
 */
#include "base/utils/kxTimer.h"

#include "engine/Clock.h"

int kxTimer::Update() {
    eng::WallTime now = eng::Clock::now();
    int seconds = static_cast<int>(now.seconds);
    int micros = static_cast<int>(now.microseconds);
    int answer = 0;
    if (!started_) {
        started_ = true;
    } else {
        // From 10 s 900000 us to 11 s 100000 us: 1000000 - 800000 = 200000 us, 200 ms.
        double elapsedUs = (static_cast<double>(seconds) - lastSeconds_) * 1000000.0 + (micros - lastMicroseconds_);
        double ms = elapsedUs / 1000.0;
        // A clock set back counts as no time.
        unsigned int step = ms > 0.0 ? static_cast<unsigned int>(ms) : 0u;
        lastStep_ = step;
        accumulated_ += step;
        // Interval 0 is thus due on every update after the first.
        if (interval_ == 0) accumulated_ = 0;
        if (accumulated_ >= interval_) {
            accumulated_ -= interval_;
            answer = callback_ ? callback_(userData_) : 0;
        }
    }
    lastSeconds_ = seconds;
    lastMicroseconds_ = micros;
    return answer;
}
