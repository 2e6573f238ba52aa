/*
 * Times benchmark parts against each other within the same iteration and turns the sums into
 * counters. inTurn wraps each pass-or-fail part in a wall-clock timer and hands it to
 * inTurnTimedByParts, which runs the loop, rotates the order and reports manual time;
 * countFewAndMany reads the sums it returns.
 */
#include "SideBySide.h"

#include <time.h>

#include <chrono>
#include <utility>

#include "SummaryReporter.h"

namespace bench {

double now() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

double threadCpu() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::vector<double> inTurn(benchmark::State& state, const std::vector<std::function<bool()>>& parts) {
    // Each part timed around its own call; a part that fails ends the run.
    std::vector<std::function<double()>> timed;
    for (const std::function<bool()>& part : parts) {
        // Holds a reference to the caller's element, which is enough because `timed` is used up
        // before this function returns.
        timed.push_back([&part] {
            const double start = now();
            if (!part()) return -1.0;
            return now() - start;
        });
    }
    return inTurnTimedByParts(state, timed);
}

std::vector<double> inTurnTimedByParts(benchmark::State& state, const std::vector<std::function<double()>>& parts) {
    std::vector<double> seconds(parts.size(), 0.0);
    size_t first = 0;
    for (auto _ : state) {
        double total = 0;
        for (size_t turn = 0; turn < parts.size(); ++turn) {
            // With three parts and first = 1 the order is 1, 2, 0. The sums are kept by part, not
            // by turn.
            const size_t which = (first + turn) % parts.size();
            const double spent = parts[which]();
            // Leaves with the sums so far and no time set for this iteration.
            if (spent < 0) return seconds;
            seconds[which] += spent;
            total += spent;
        }
        first = (first + 1) % parts.size();
        state.SetIterationTime(total);
    }
    return seconds;
}

void countFewAndMany(benchmark::State& state, const std::vector<double>& seconds, const char* error) {
    // A zero first sum means nothing was measured, and would also be divided by below.
    if (seconds.size() != 2 || seconds[0] <= 0) {
        state.SkipWithError(error);
        return;
    }
    const double count = static_cast<double>(state.iterations());
    // For example, 0.5 s over 100 iterations gives 5 ms.
    state.counters["few_ms"] = seconds[0] / count * 1e3;
    state.counters["many_ms"] = seconds[1] / count * 1e3;
    state.counters["ratio"] = seconds[1] / seconds[0];
}

void registerCase(const std::string& name, std::function<void(benchmark::State&)> run) {
    benchmark::RegisterBenchmark(name.c_str(), std::move(run))
        ->Apply(withSpread)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.5);
}

}  // namespace bench
