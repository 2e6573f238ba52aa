/*
 * Answers from a replaceable source when one is set, and otherwise from std::chrono::steady_clock;
 * one mutex guards the source.
 */
#include "engine/SteadyClock.h"

#include <chrono>
#include <mutex>

namespace eng {
namespace {

std::mutex& sourceMutex() {
    static std::mutex* m = new std::mutex;
    return *m;
}

SteadyClock::Source& source() {
    static SteadyClock::Source* s = new SteadyClock::Source;
    return *s;
}

}  // namespace

long long SteadyClock::milliseconds() {
    {
        std::lock_guard<std::mutex> lock(sourceMutex());
        // The source runs with the lock held, so it must not call back into this class.
        if (source()) return source()();
    }
    using namespace std::chrono;
    return duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SteadyClock::setSource(Source s) {
    std::lock_guard<std::mutex> lock(sourceMutex());
    source() = std::move(s);
}

}  // namespace eng
