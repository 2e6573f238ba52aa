#pragma once
// Measuring what is compared side by side: the parts run one after another
// in every iteration, the order rotating from one iteration to the next, so
// that a busy machine weighs on each part alike.
#include <benchmark/benchmark.h>

#include <functional>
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

}  // namespace bench
