/*
 * Runs a benchmark program with repeated, interleaved runs and gathers the median, fastest and
 * slowest figures for a closing summary. The statistics added by withSpread come back to
 * ReportRuns as aggregate runs, which are stored by benchmark function name; Finalize then calls
 * the summary function, which can look the figures up through counter and time.
 */
#include "SummaryReporter.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace bench {

namespace {

double smallest(const std::vector<double>& values) {
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

double largest(const std::vector<double>& values) {
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

// Flags given before the command line's own, so that the command line wins.
const char* const kDefaultFlags[] = {
    "--benchmark_repetitions=10",
    "--benchmark_enable_random_interleaving=true",
};

}  // namespace

void withSpread(benchmark::internal::Benchmark* benchmark) {
    // The two names given here are matched as text in ReportRuns; change them together.
    benchmark->ComputeStatistics("fastest", smallest)->ComputeStatistics("slowest", largest)->DisplayAggregatesOnly(true);
}

SummaryReporter::SummaryReporter(Summary summary) : summary_(std::move(summary)) {}

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Single repetitions are skipped, since only aggregates carry the figures kept here.
        if (run.run_type != Run::RT_Aggregate || run.error_occurred) continue;
        std::map<std::string, double>* into = nullptr;
        Values& values = counters_[run.run_name.function_name];
        if (run.aggregate_name == "median") {
            into = &values.median;
            repetitions_ = std::max(repetitions_, static_cast<int>(run.repetitions));
        } else if (run.aggregate_name == "fastest") {
            into = &values.fastest;
        } else if (run.aggregate_name == "slowest") {
            into = &values.slowest;
        } else {
            // Other aggregates, such as the mean, are printed by the console reporter but not
            // stored.
            continue;
        }
        (*into)["time"] = run.GetAdjustedRealTime();
        // Runs after "time" is set, so a counter of that name would replace the measured time.
        for (const auto& [name, counter] : run.counters) (*into)[name] = counter.value;
    }
}

void SummaryReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\nload average (1, 5, 15 min) at the end: %s\n", loadAverage().c_str());
    std::printf("Figures: the median of %d repetitions [fastest - slowest repetition].\n", repetitions_);
    if (summary_) summary_(*this);
    std::fflush(stdout);
}

Figure SummaryReporter::counter(const std::string& benchmark, const std::string& name) const {
    Figure figure;
    const auto values = counters_.find(benchmark);
    if (values == counters_.end()) return figure;
    const auto median = values->second.median.find(name);
    const auto fastest = values->second.fastest.find(name);
    const auto slowest = values->second.slowest.find(name);
    // Without a median the figure stays not found, even if the benchmark has an entry.
    if (median == values->second.median.end()) return figure;
    figure.median = median->second;
    // A benchmark registered without withSpread has no fastest or slowest, so both bounds fall
    // back to the median.
    figure.fastest = fastest != values->second.fastest.end() ? fastest->second : median->second;
    figure.slowest = slowest != values->second.slowest.end() ? slowest->second : median->second;
    figure.found = true;
    return figure;
}

Figure SummaryReporter::time(const std::string& benchmark) const {
    return counter(benchmark, "time");
}

std::string SummaryReporter::format(const Figure& figure, double scale, int decimals) {
    if (!figure.found) return "(not run)";
    char text[96];
    // `scale` converts the unit: a median of 0.005 with scale 1000 and 1 decimal prints as 5.0.
    std::snprintf(text, sizeof text, "%.*f [%.*f - %.*f]", decimals, figure.median * scale, decimals,
                  figure.fastest * scale, decimals, figure.slowest * scale);
    return text;
}

std::string loadAverage() {
    double load[3] = {0, 0, 0};
    // getloadavg answers how many samples it filled in, or -1; fewer than three counts as unknown.
    if (getloadavg(load, 3) != 3) return "unknown";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", load[0], load[1], load[2]);
    return text;
}

int run(int argc, char** argv, SummaryReporter& reporter) {
    std::vector<char*> arguments;
    arguments.push_back(argv[0]);
    for (const char* flag : kDefaultFlags) arguments.push_back(const_cast<char*>(flag));
    for (int i = 1; i < argc; ++i) arguments.push_back(argv[i]);
    // Counted before the closing null is added, as with main's own argc and argv.
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);

    benchmark::Initialize(&count, arguments.data());
    // Initialize has removed the flags it knows and lowered `count`, so whatever remains after the
    // program name is unknown and ends the run with 1.
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    std::printf("load average (1, 5, 15 min) at the start: %s\n", loadAverage().c_str());
    std::fflush(stdout);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
