#pragma once
// How the benchmark programs report. Every benchmark is repeated (10 times
// unless --benchmark_repetitions says otherwise) with the repetitions of all
// benchmarks interleaved, so that a busy machine weighs on each alike. Each
// figure is given as the median of the repetitions with their spread (the
// fastest and the slowest repetition), never as the fastest alone. Figures
// that are compared are measured side by side inside one benchmark (see
// SideBySide.h), and the ratio is taken in every repetition. The machine's
// load average is printed at the start and at the end of the run.
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Adds the spread statistics to a benchmark and shows only the aggregates:
//   BENCHMARK(Name)->Apply(bench::withSpread)->...
void withSpread(benchmark::internal::Benchmark* benchmark);

// One figure over the repetitions of a benchmark.
struct Figure {
    double median = 0;
    double fastest = 0;  // the smallest value among the repetitions
    double slowest = 0;  // the largest
    bool found = false;
};

// The console table of the aggregates, then a summary written by the
// program from the figures it asks for.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    using Summary = std::function<void(const SummaryReporter&)>;

    explicit SummaryReporter(Summary summary);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // A counter of a benchmark (by its name), over the repetitions.
    Figure counter(const std::string& benchmark, const std::string& name) const;
    // The time per iteration in the benchmark's own unit.
    Figure time(const std::string& benchmark) const;
    // How many repetitions each benchmark ran.
    int repetitions() const { return repetitions_; }

    // "12.3 [11.9 - 14.0]": the median and the spread, each scaled.
    static std::string format(const Figure& figure, double scale = 1, int decimals = 2);

private:
    struct Values {
        std::map<std::string, double> median, fastest, slowest;
    };

    Summary summary_;
    std::map<std::string, Values> counters_;  // by benchmark name; time under "time"
    int repetitions_ = 0;
};

// The load average of the last 1, 5 and 15 minutes, as "3.10 2.75 1.90".
std::string loadAverage();

// Runs the registered benchmarks with the default flags above (any flag
// given on the command line wins) and the reporter; prints the load
// average before and after. The program's main.
int run(int argc, char** argv, SummaryReporter& reporter);

}  // namespace bench
