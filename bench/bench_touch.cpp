// Registering touch handlers: a delegate taken out of the touch dispatcher
// and registered again, as the UI layer does for every touch-enabled node
// after each change of its screens, among 1 000 and among 20 000 registered
// handlers, side by side in every iteration (SideBySide.h). Prints both
// times and their ratio; a cost linear in the handlers registered gives a
// ratio of about 20, the goal is at most 3. See SummaryReporter.h for the
// repetitions and the figures.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "SideBySide.h"
#include "SummaryReporter.h"
#include "engine/Log.h"
#include "engine/TouchDelegate.h"
#include "engine/TouchDispatcher.h"

namespace {

constexpr int kFew = 1000;
constexpr int kMany = 20000;
constexpr int kReRegistrations = 1000;  // per part and iteration

class Handler : public eng::TouchDelegate {
public:
    bool onTouchBegan(eng::Touch*) override { return false; }
};

// A dispatcher holding `count` handlers at priorities -1 .. -count, as the
// UI layer numbers them.
struct Registered {
    explicit Registered(int count) : handlers(static_cast<size_t>(count)) {
        for (int i = 0; i < count; ++i) dispatcher.addTargetedDelegate(&handlers[static_cast<size_t>(i)], -1 - i, true);
    }
    // The seconds kReRegistrations removals and registrations take, spread
    // over the handlers.
    double ReRegister() {
        const size_t count = handlers.size();
        const double start = bench::now();
        for (int i = 0; i < kReRegistrations; ++i) {
            const size_t at = (static_cast<size_t>(i) * 7919u) % count;
            dispatcher.removeDelegate(&handlers[at]);
            dispatcher.addTargetedDelegate(&handlers[at], -1 - static_cast<int>(at), true);
        }
        const double spent = bench::now() - start;
        benchmark::DoNotOptimize(dispatcher.delegateCount());
        return spent;
    }

    eng::TouchDispatcher dispatcher;
    std::vector<Handler> handlers;
};

void ReRegistration(benchmark::State& state) {
    Registered few(kFew);
    Registered many(kMany);
    const std::vector<double> seconds =
        bench::inTurnTimedByParts(state, {[&] { return few.ReRegister(); }, [&] { return many.ReRegister(); }});
    const double count = static_cast<double>(state.iterations()) * kReRegistrations;
    state.counters["few_ns"] = seconds[0] / count * 1e9;
    state.counters["many_ns"] = seconds[1] / count * 1e9;
    state.counters["ratio"] = seconds[0] > 0 ? seconds[1] / seconds[0] : 0;
}

BENCHMARK(ReRegistration)->Apply(bench::withSpread)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);

void summary(const bench::SummaryReporter& report) {
    using R = bench::SummaryReporter;
    std::printf("A delegate removed and registered again:\n");
    std::printf("  among %6d handlers  %s ns\n", kFew, R::format(report.counter("ReRegistration", "few_ns"), 1, 0).c_str());
    std::printf("  among %6d handlers  %s ns\n", kMany, R::format(report.counter("ReRegistration", "many_ns"), 1, 0).c_str());
    std::printf("  many / few              %s (goal: at most 3)\n", R::format(report.counter("ReRegistration", "ratio")).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    eng::setLogSink([](const std::string&) {});
    bench::SummaryReporter reporter(summary);
    return bench::run(argc, argv, reporter);
}
