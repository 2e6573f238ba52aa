#pragma once
// Measuring what is compared side by side: the parts run one after another
// in every iteration, the order rotating from one iteration to the next, so
// that a busy machine weighs on each part alike.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace bench {

// Wall-clock seconds since an arbitrary start.
double now();
// Processor seconds used so far by the calling thread.
double threadCpu();

// Runs every part once per iteration, in turn, timing each with the wall
// clock; the iteration's time (the benchmark must use manual time) is the
// sum. A part answers false to stop (after state.SkipWithError). Answers
// the seconds spent in each part over all iterations.
std::vector<double> inTurn(benchmark::State& state, const std::vector<std::function<bool()>>& parts);
// The same with parts that time themselves, so that their set-up and
// clean-up stay out of the figures: each answers the wall-clock seconds of
// what it measures, or a negative number to stop.
std::vector<double> inTurnTimedByParts(benchmark::State& state, const std::vector<std::function<double()>>& parts);
// Of two parts, a small case and one ten times larger: the counters
// few_ms, many_ms (per iteration) and ratio from what inTurnTimedByParts
// answered; when a part stopped, the benchmark is skipped with `error`.
void countFewAndMany(benchmark::State& state, const std::vector<double>& seconds, const char* error);
// Registers `run` as the benchmark `name`, for a program of several cases
// measured alike: manual time in milliseconds, at least half a second a
// repetition, with the spread (SummaryReporter.h).
void registerCase(const std::string& name, std::function<void(benchmark::State&)> run);

}  // namespace bench
