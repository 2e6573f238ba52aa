// The records of the last calls, each driven through its public call: the
// analytics kit's coin report (`AnalyticsKit::CoinSetCoinNum`, one per gold
// or money item of an attribute update), the channel SDK's extended data,
// the audio engine's effects and the message box. Each keeps its last
// 10 000 entries. Per record, a run of as many calls as it keeps (it ends
// full) and a run of ten times as many (the last nine tenths each go to a
// full record), both from an emptied record, side by side in every
// iteration (SideBySide.h); only the calls are timed. Prints the time of a
// call in each run and their ratio: a call that moves what the record keeps
// once it is full gives a ratio of 50 and more, the goal is at most 1.2. See
// SummaryReporter.h for the repetitions and the figures.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "SideBySide.h"
#include "SummaryReporter.h"
#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "platform/AnalyticsKit.h"
#include "platform/ChannelSdk.h"

namespace {

// What each record keeps.
constexpr int kKept = 10000;
constexpr int kTimesPast = 10;

// One record: empties it, makes one call numbered i, and says whether the
// record holds the last kKept calls of a run of `made`, its newest last.
struct Case {
    const char* name;
    const char* what;
    std::function<void()> empty;
    std::function<void(int i)> call;
    std::function<bool(int made)> holds;
};

std::string number(int i) { return std::to_string(i); }
bool full(size_t size) { return size == static_cast<size_t>(kKept); }

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"Analytics", "analytics coin report", [] { platform::AnalyticsKit::Reset(); },
         [](int i) { platform::AnalyticsKit::CoinSetCoinNum(1000000 + i, "gold"); },
         [](int made) {
             const std::vector<std::string> calls = platform::AnalyticsKit::Calls();
             return full(calls.size()) && calls.back() == "coin.setCoinNum(" + number(1000000 + made - 1) + ", gold)";
         }},
        {"ChannelSdk", "channel SDK extended data", [] { platform::ChannelSdk::Reset(); },
         [](int i) { platform::ChannelSdk::submitExtendData("enterServer", "{\"roleId\":\"" + number(i) + "\"}"); },
         [](int made) {
             const std::vector<std::string> calls = platform::ChannelSdk::Calls();
             return full(calls.size()) &&
                    calls.back() == "submitExtendData(enterServer, {\"roleId\":\"" + number(made - 1) + "\"})";
         }},
        {"Audio", "audio engine effect", [] { eng::AudioEngine::getInstance()->clearCalls(); },
         [](int i) { eng::AudioEngine::getInstance()->playEffect(i % 2 ? "media/mp3/hit_bite.mp3" : "media/mp3/wind.mp3"); },
         [](int made) {
             const std::vector<std::string> calls = eng::AudioEngine::getInstance()->calls();
             return full(calls.size()) &&
                    calls.back() == ((made - 1) % 2 ? "playEffect media/mp3/hit_bite.mp3" : "playEffect media/mp3/wind.mp3");
         }},
        {"MessageBox", "message box", [] { eng::clearShownMessageBoxes(); },
         [](int i) { eng::MessageBox("can not find eff : img/monster/effect/" + number(i), "fileErr"); },
         [](int made) {
             const std::vector<eng::MessageBoxRecord> boxes = eng::shownMessageBoxes();
             return full(boxes.size()) && boxes.back().text == "can not find eff : img/monster/effect/" + number(made - 1);
         }},
    };
    return all;
}

// The seconds of `made` calls to an emptied record, or -1 when it does not
// hold their last kKept after them.
double calls(const Case& c, int made) {
    c.empty();
    const double start = bench::now();
    for (int i = 0; i < made; ++i) c.call(i);
    const double spent = bench::now() - start;
    const bool right = c.holds(made);
    c.empty();
    return right ? spent : -1;
}

void SideBySide(benchmark::State& state, const Case& c) {
    const std::vector<double> seconds = bench::inTurnTimedByParts(
        state, {[&c] { return calls(c, kKept); }, [&c] { return calls(c, kTimesPast * kKept); }});
    if (seconds.size() != 2 || seconds[0] <= 0 || seconds[1] <= 0) {
        state.SkipWithError("the record kept other calls");
        return;
    }
    const double count = static_cast<double>(state.iterations());
    const double few = seconds[0] / count / kKept;
    const double many = seconds[1] / count / (kTimesPast * kKept);
    state.counters["few_ns"] = few * 1e9;
    state.counters["many_ns"] = many * 1e9;
    state.counters["ratio"] = many / few;
}

void summary(const bench::SummaryReporter& report) {
    using R = bench::SummaryReporter;
    std::printf("A call in a run of %d calls (the record ends full) and in one of %d, from an emptied record:\n", kKept,
                kTimesPast * kKept);
    for (const Case& c : cases()) {
        std::printf("  %-26s %6d: %s ns  %6d: %s ns  per call many / few %s (goal: at most 1.2)\n", c.what, kKept,
                    R::format(report.counter(c.name, "few_ns"), 1, 0).c_str(), kTimesPast * kKept,
                    R::format(report.counter(c.name, "many_ns"), 1, 0).c_str(),
                    R::format(report.counter(c.name, "ratio")).c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    eng::setLogSink([](const std::string&) {});
    for (const Case& c : cases()) bench::registerCase(c.name, [&c](benchmark::State& state) { SideBySide(state, c); });
    bench::SummaryReporter reporter(summary);
    return bench::run(argc, argv, reporter);
}
