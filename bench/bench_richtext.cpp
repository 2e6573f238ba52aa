// Laying out the rich-text label: a text of 4 000 characters and one of
// 40 000, side by side in every iteration (SideBySide.h), once wrapped at
// 600 points (hundreds of lines, with coloured and underlined sections) and
// once on one unwrapped line. Prints both times and their ratio; layout in
// proportion to the text gives a ratio of about 10, the goal is at most 10.
// See SummaryReporter.h for the repetitions and the figures.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "SideBySide.h"
#include "SummaryReporter.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"
#include "engine/Size.h"
#include "ui/RichTextControl.h"

namespace {

constexpr int kShort = 4000;
constexpr int kLong = 40000;

// `characters` characters of text: plain runs of letters, digits and CJK
// characters, with a coloured and an underlined section every few words.
std::string Text(int characters) {
    static const char* const kPieces[] = {"Grain carts ", "\xE5\xAE\xA0\xE7\x89\xA9", " 1234 ", "<t|c:ff0000|red>",
                                          " spirit ", "<t|t:U|under>", "\xE5\xA4\xA9\xE5\x9C\xB0", " hall. "};
    static const int kLengths[] = {12, 2, 6, 3, 8, 5, 2, 7};  // characters shown per piece
    std::string text;
    int shown = 0;
    for (size_t i = 0; shown < characters; i = (i + 1) % 8) {
        text += kPieces[i];
        shown += kLengths[i];
    }
    return text;
}

// The seconds a new label takes to lay the text out; the label then goes
// with the pool, untimed.
double Layout(const std::string& text, float width) {
    RichTextControl* label = RichTextControl::create(eng::Size(width, 0));
    if (!label) return -1;
    const double start = bench::now();
    label->setString(text);
    const double spent = bench::now() - start;
    benchmark::DoNotOptimize(label->getChildrenCount());
    eng::AutoreleasePool::current().clear();
    return spent;
}

void SideBySide(benchmark::State& state, float width) {
    const std::string shortText = Text(kShort);
    const std::string longText = Text(kLong);
    Layout(longText, width);  // the character textures are made once, before timing
    const std::vector<double> seconds = bench::inTurnTimedByParts(
        state, {[&] { return Layout(shortText, width); }, [&] { return Layout(longText, width); }});
    const double count = static_cast<double>(state.iterations());
    state.counters["short_ms"] = seconds[0] / count * 1e3;
    state.counters["long_ms"] = seconds[1] / count * 1e3;
    state.counters["ratio"] = seconds[0] > 0 ? seconds[1] / seconds[0] : 0;
}

void Wrapped(benchmark::State& state) { SideBySide(state, 600.0f); }
void OneLine(benchmark::State& state) { SideBySide(state, 0.0f); }

BENCHMARK(Wrapped)->Apply(bench::withSpread)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(OneLine)->Apply(bench::withSpread)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

void summary(const bench::SummaryReporter& report) {
    using R = bench::SummaryReporter;
    for (const char* name : {"Wrapped", "OneLine"}) {
        std::printf("%s, %d and %d characters:\n", name, kShort, kLong);
        std::printf("  %6d characters  %s ms\n", kShort, R::format(report.counter(name, "short_ms"), 1, 2).c_str());
        std::printf("  %6d characters  %s ms\n", kLong, R::format(report.counter(name, "long_ms"), 1, 2).c_str());
        std::printf("  long / short       %s (goal: at most 10)\n", R::format(report.counter(name, "ratio")).c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    eng::setLogSink([](const std::string&) {});
    bench::SummaryReporter reporter(summary);
    return bench::run(argc, argv, reporter);
}
