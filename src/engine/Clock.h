#pragma once
// The only source of wall-clock time for the engine and the game. Tests
// replace the source to make time-based code deterministic.
#include <ctime>
#include <functional>

namespace eng {

struct WallTime {
    long long seconds = 0;      // since 1970-01-01 00:00:00 UTC
    long long microseconds = 0; // 0 to 999 999
};

class Clock {
public:
    using Source = std::function<WallTime()>;

    static WallTime now();
    static long long secondsSince1970() { return now().seconds; }
    static long long milliseconds() {
        WallTime t = now();
        return t.seconds * 1000 + t.microseconds / 1000;
    }
    // Local broken-down time of a moment (the process's time zone).
    static std::tm localTime(long long seconds);
    static std::tm localNow() { return localTime(secondsSince1970()); }
    // Seconds of a local broken-down time, normalising out-of-range fields
    // (day 32, hour 28) as the C library does; the fields are normalised in place.
    static long long makeTime(std::tm& local);

    // Replaces the source of `now`; a null source restores the system clock.
    static void setSource(Source source);
};

}  // namespace eng
