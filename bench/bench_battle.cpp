// The battle engine's speed: simulated battle time per wall-clock time for
// the nine-against-nine stage battle over three rounds (fixed 22 ms steps,
// under the test kit's presentation driver), and A* searches per second on a
// 200 x 200 grid with 30 percent obstacles. See SummaryReporter.h for the
// repetitions and the figures.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "SummaryReporter.h"
#include "ai/Astar.h"
#include "ai/DamageRoll.h"
#include "ai/kit/BattleRun.h"
#include "ai/kit/StageBattles.h"

namespace {

// Each battle is built, given its stage skills and played inside the timed loop, so set-up counts
// towards the figure. The seed starts at 1 on every call and rises by one per battle, so
// repetitions with equal iteration counts play the same seeds.
void BM_NineAgainstNineThreeRounds(benchmark::State& state) {
    double simulatedMs = 0.0;
    int results = 0;
    long seed = 1;
    auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        ai::SeedDamageRolls(seed++);
        battlekit::RunOptions options;
        options.autoUltimates = true;
        options.record = false;
        battlekit::BattleRun run(battlekit::NineAgainstNineInThreeRounds(), options);
        battlekit::AddStageSkills(run.Host());
        run.Start();
        int result = run.RunToResult(22, 600000);
        benchmark::DoNotOptimize(result);
        // A negative result adds nothing here, yet its simulated time below still counts.
        results += result >= 0 ? 1 : 0;
        simulatedMs += run.GetElapsedMs();
    }
    // The function keeps its own clock because the ratio needs wall time over the whole loop: 3
    // battles of 60000 simulated ms in 90 ms of wall time give 180000 / 90 = 2000.
    double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // Simulated battle milliseconds per wall-clock millisecond.
    state.counters["x_real_time"] = wallMs > 0.0 ? simulatedMs / wallMs : 0.0;
    state.counters["battle_ms"] = simulatedMs / static_cast<double>(state.iterations());
    // Averaged over the iterations: 19 results out of 20 battles show as 0.95, and 1 means that
    // none came back negative.
    state.counters["ended"] = benchmark::Counter(results, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NineAgainstNineThreeRounds)->Apply(bench::withSpread)->Unit(benchmark::kMillisecond);

// The fixed seed and the fixed order of draws, obstacles first and then end points, give the same
// grid and searches on every run with the same standard library.
struct Grid {
    Grid() {
        std::mt19937 random(20140101);
        std::vector<unsigned char> obstacles(kSize * kSize, 0);
        std::bernoulli_distribution blocked(0.3);
        for (auto& cell : obstacles) cell = blocked(random) ? 1 : 0;
        astar.InitWithMap(kSize, kSize, 10, 10, obstacles);
        std::uniform_int_distribution<int> coordinate(0, kSize - 1);
        // A pair with an end on an obstacle is drawn again; about 0.7 x 0.7 = 49 percent pass.
        // Both ends are then free, but a path between them is not assured.
        while (pairs.size() < 256) {
            ai::Astar::AstarPoint a{coordinate(random), coordinate(random)};
            ai::Astar::AstarPoint b{coordinate(random), coordinate(random)};
            if (astar.BeObstacleMyPoint(a) || astar.BeObstacleMyPoint(b)) continue;
            pairs.emplace_back(a, b);
        }
    }
    static constexpr int kSize = 200;
    ai::Astar astar;
    std::vector<std::pair<ai::Astar::AstarPoint, ai::Astar::AstarPoint>> pairs;
};

void BM_AstarSearch200x200(benchmark::State& state) {
    // Static, so the grid is built once, before the timed loop, and shared by all repetitions.
    static Grid grid;
    std::vector<ai::Point> path;
    size_t i = 0;
    int found = 0;
    for (auto _ : state) {
        // Wraps round the 256 pairs: the 300th search takes index 299 % 256 = 43.
        const auto& pair = grid.pairs[i++ % grid.pairs.size()];
        found += grid.astar.AStarFindPath(pair.first, pair.second, path) ? 1 : 0;
        benchmark::DoNotOptimize(path.data());
    }
    // One item per search; this yields the items_per_second counter that the summary reads.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AstarSearch200x200)->Apply(bench::withSpread);

// The lookups go by string, so benchmark and counter names here must match those registered above.
void summary(const bench::SummaryReporter& report) {
    using R = bench::SummaryReporter;
    std::printf("Nine against nine over three rounds, 22 ms steps:\n");
    std::printf("  one battle          %s ms of wall time for %s ms of battle\n",
                R::format(report.time("BM_NineAgainstNineThreeRounds"), 1, 1).c_str(),
                R::format(report.counter("BM_NineAgainstNineThreeRounds", "battle_ms"), 1, 0).c_str());
    std::printf("  faster than real time  %s times (goal: at least 1000)\n",
                R::format(report.counter("BM_NineAgainstNineThreeRounds", "x_real_time"), 1, 0).c_str());
    std::printf("A* on a 200 x 200 grid with 30%% obstacles:\n");
    std::printf("  searches per second %s\n",
                R::format(report.counter("BM_AstarSearch200x200", "items_per_second"), 1, 0).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    bench::SummaryReporter reporter(summary);
    return bench::run(argc, argv, reporter);
}
