// A pet update (`kxPlayer::ParsePetUpdate`, message 1041) of N pets and one of
// 10 N, side by side in every iteration (SideBySide.h), each applied to a
// player of its own:
//   New       every listed pet is new to a player who holds N (or 10 N) pets;
//   Replaced  the player holds N (or 10 N) pets and the update lists each of
//             them once, in a shuffled order, as a pet that replaces it.
// Only the update is timed (the player is filled before it and goes after
// it); the one log line per pet is written to a sink that drops it. An update
// linear in the pets gives a ratio of about 10, the goal is at most 12.
// See SummaryReporter.h for the repetitions and the figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "ServerPet.h"
#include "SideBySide.h"
#include "SummaryReporter.h"
#include "base/table/CXmlReader.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "protos/CltPet.pb.h"
#include "state/entity/kxPlayer.h"

namespace {

constexpr int kFew = 2000;
constexpr int kMany = 10 * kFew;
constexpr int kFirstId = 100000;

// Pets of the ids first .. first + count - 1, in the given order of offsets.
cl::CltPetUpdate updateOf(int first, const std::vector<int>& offsets, int level) {
    cl::CltPetUpdate update;
    for (int offset : offsets) FillServerPet(update.add_clt_pet(), static_cast<uint32_t>(first + offset), level);
    return update;
}

std::vector<int> inOrder(int count) {
    std::vector<int> offsets(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) offsets[static_cast<size_t>(i)] = i;
    return offsets;
}

std::vector<int> shuffled(int count) {
    std::vector<int> offsets = inOrder(count);
    std::mt19937 random(20261228);
    std::shuffle(offsets.begin(), offsets.end(), random);
    return offsets;
}

// The held pets and the update of one size.
struct Case {
    cl::CltPetUpdate held;
    cl::CltPetUpdate update;
};

Case newPets(int count) {
    return {updateOf(kFirstId, inOrder(count), 1), updateOf(kFirstId + count, inOrder(count), 1)};
}

Case replacedPets(int count) {
    return {updateOf(kFirstId, inOrder(count), 1), updateOf(kFirstId, shuffled(count), 2)};
}

// The seconds the update takes on a player holding the case's pets; the
// player is made before and goes with the pool after, untimed.
double apply(const Case& c, int expectedPets) {
    kxPlayer* player = kxPlayer::Create();
    if (!player) return -1;
    player->ParsePetUpdate(c.held);
    const double start = bench::now();
    player->ParsePetUpdate(c.update);
    const double spent = bench::now() - start;
    const bool right = player->GetPetCount() == expectedPets;
    eng::AutoreleasePool::current().clear();
    return right ? spent : -1;
}

void SideBySide(benchmark::State& state, const Case& few, const Case& many, bool added) {
    const int fewAfter = added ? 2 * kFew : kFew;
    const int manyAfter = added ? 2 * kMany : kMany;
    const std::vector<double> seconds = bench::inTurnTimedByParts(
        state, {[&] { return apply(few, fewAfter); }, [&] { return apply(many, manyAfter); }});
    bench::countFewAndMany(state, seconds, "the update left another number of pets");
}

void New(benchmark::State& state) {
    static const Case few = newPets(kFew);
    static const Case many = newPets(kMany);
    SideBySide(state, few, many, true);
}

void Replaced(benchmark::State& state) {
    static const Case few = replacedPets(kFew);
    static const Case many = replacedPets(kMany);
    SideBySide(state, few, many, false);
}

BENCHMARK(New)->Apply(bench::withSpread)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Replaced)->Apply(bench::withSpread)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

void summary(const bench::SummaryReporter& report) {
    using R = bench::SummaryReporter;
    for (const char* name : {"New", "Replaced"}) {
        std::printf("%s pets, an update of %d and one of %d:\n", name, kFew, kMany);
        std::printf("  %6d pets  %s ms\n", kFew, R::format(report.counter(name, "few_ms"), 1, 2).c_str());
        std::printf("  %6d pets  %s ms\n", kMany, R::format(report.counter(name, "many_ms"), 1, 2).c_str());
        std::printf("  many / few   %s (goal: at most 12)\n", R::format(report.counter(name, "ratio")).c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    eng::setLogSink([](const std::string&) {});
    eng::FileUtils::getInstance()->setResourceRoot(GAME_ASSETS_DIR);
    CXmlReader::GetInstance()->Read();
    bench::SummaryReporter reporter(summary);
    return bench::run(argc, argv, reporter);
}
