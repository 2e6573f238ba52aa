/*
 * Reads the time from a replaceable source or, when none is set, from the system, and converts
 * between seconds and local fields through the C library. One mutex guards the source.
 */
#include "engine/Clock.h"

#include <sys/time.h>

#include <mutex>

namespace eng {
namespace {

std::mutex& sourceMutex() {
    // Allocated once and not destroyed, so the clock can still be read while static objects are
    // being destroyed.
    static std::mutex* m = new std::mutex;
    return *m;
}

Clock::Source& source() {
    static Clock::Source* s = new Clock::Source;
    return *s;
}

}  // namespace

WallTime Clock::now() {
    {
        std::lock_guard<std::mutex> lock(sourceMutex());
        // The source runs with the lock held, so it must not call now or setSource itself.
        if (source()) return source()();
    }
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return WallTime{static_cast<long long>(tv.tv_sec), static_cast<long long>(tv.tv_usec)};
}

std::tm Clock::localTime(long long seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm result{};
    localtime_r(&t, &result);
    return result;
}

// mktime answers -1 for a time it cannot represent.
long long Clock::makeTime(std::tm& local) { return static_cast<long long>(std::mktime(&local)); }

void Clock::setSource(Source s) {
    std::lock_guard<std::mutex> lock(sourceMutex());
    source() = std::move(s);
}

}  // namespace eng
