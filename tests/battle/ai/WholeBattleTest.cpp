// Whole battles under the test kit: fought to their result without any view,
// repeatable, and pinned by a golden.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "battle/ai/Actor.h"
#include "battle/ai/BattleEngine.h"
#include "battle/ai/DamageRoll.h"
#include "battle/kit/BattleRun.h"
#include "battle/kit/StageBattles.h"

namespace {

using battlekit::BattleRun;
using battlekit::BattleSpec;
using battlekit::Fighter;

BattleSpec OneAgainstOne(int enemyAttack) {
    BattleSpec spec;
    spec.own = {Fighter::At(2).Health(1200).Attack(180).Pet(1, 10)};
    spec.waves = {{Fighter::At(22).Health(900).Attack(enemyAttack).Interval(1800)}};
    return spec;
}

int Dead(const BattleRun& run, int camp) {
    int dead = 0;
    for (const auto& entry : run.Engine()->GetTroop(ai::kObjectMonster)) {
        if (entry.second->GetCamp() == camp && entry.second->IsAlreadyDead()) ++dead;
    }
    return dead;
}

TEST(WholeBattleTest, OneAgainstOneIsWonOrLostAndTheDeadLeaveTheField) {
    struct Case {
        int enemyAttack;
        int result;
    };
    for (const Case& c : {Case{120, 1}, Case{600, 0}}) {
        SCOPED_TRACE(c.enemyAttack);
        ai::SeedDamageRolls(7);
        BattleRun run(OneAgainstOne(c.enemyAttack));
        ASSERT_EQ(run.Start(), 1);
        EXPECT_EQ(run.RunToResult(22, 60000), c.result);
        // The loser's die state lasts 800 ms; then it leaves the field and
        // the end rule reports the same result on every step.
        for (int i = 0; i < 40; ++i) run.Step(22);
        EXPECT_EQ(run.Engine()->GetMonstersInBattle().size(), 1u);
        EXPECT_EQ(Dead(run, c.result == 1 ? 2 : 1), 1);
        size_t before = run.Notification().lines.size();
        run.Step(22);
        std::vector<std::string> step(run.Notification().lines.begin() + static_cast<long>(before),
                                      run.Notification().lines.end());
        EXPECT_EQ(std::count(step.begin(), step.end(), "result " + std::to_string(c.result)), 2)
            << "the survivor finds no target, and no enemy (own monster) is left";
        EXPECT_EQ(std::count(step.begin(), step.end(), "result " + std::to_string(1 - c.result)), 0);
    }
}

TEST(WholeBattleTest, NineAgainstNineAreFoughtOverThreeRounds) {
    ai::SeedDamageRolls(11);
    battlekit::RunOptions options;
    options.autoUltimates = true;
    BattleRun run(battlekit::NineAgainstNineInThreeRounds(), options);
    battlekit::AddStageSkills(run.Host());
    ASSERT_EQ(run.Start(), 1);
    EXPECT_EQ(run.RunToResult(22, 300000), 1);
    EXPECT_EQ(run.GetRound(), 2);
    EXPECT_EQ(Dead(run, 2), 27);
    EXPECT_GT(Dead(run, 1), 0);
    // Skills hit at once and through flyers, ultimates played with combos.
    const battlekit::RecordingNotification& n = run.Notification();
    for (const char* skill : {"skill=2001", "skill=2002", "skill=2003", "skill=3001", "skill=3002"}) {
        EXPECT_GT(std::count_if(n.lines.begin(), n.lines.end(),
                                [&](const std::string& l) { return l.find(skill) != std::string::npos; }),
                  0)
            << skill;
    }
    EXPECT_GT(n.Count("disappear 3002/11"), 0);  // the ultimate's flyers
    EXPECT_GT(run.GetUltimatesStarted(), 3);
    EXPECT_GT(run.Engine()->GetTotalComboCount(), 0);
    EXPECT_EQ(run.Host().CountCalls("StopBiShaPreAni"), run.GetUltimatesStarted());
}

// Everything a battle reports, once run with a seed, the test kit's
// timings and a step sequence.
std::vector<std::string> Replay(long seed, const std::vector<int>& steps, int* result) {
    ai::SeedDamageRolls(seed);
    battlekit::RunOptions options;
    options.autoUltimates = true;
    BattleRun run(battlekit::NineAgainstNineInThreeRounds(), options);
    battlekit::AddStageSkills(run.Host());
    run.Start();
    for (size_t i = 0; run.GetFinalResult() < 0 && run.GetElapsedMs() < 300000; ++i) run.Step(steps[i % steps.size()]);
    *result = run.GetFinalResult();
    std::vector<std::string> lines = run.Notification().lines;
    lines.insert(lines.end(), run.Host().calls.begin(), run.Host().calls.end());
    return lines;
}

// The battle of seed 3 stepped by 22 ms, pinned by its line count and the
// 64-bit FNV-1a hash of its lines (each followed by a newline), so that any
// change to what a battle does or reports shows here. After a deliberate
// change to the battle's rules, write the new figures into the golden file
// with one command and commit it:
//
//   UPDATE_BATTLE_GOLDEN=1 build/tests/battle/ai/test_battle_ai --gtest_filter='WholeBattleTest.TheBattleOfSeed3*'
struct Golden {
    size_t lines = 0;
    uint64_t hash = 0;
};

Golden GoldenOf(const std::vector<std::string>& lines) {
    Golden golden;
    golden.lines = lines.size();
    golden.hash = 14695981039346656037ull;
    for (const std::string& line : lines) {
        for (char c : line + "\n") {
            golden.hash ^= static_cast<unsigned char>(c);
            golden.hash *= 1099511628211ull;
        }
    }
    return golden;
}

std::string Describe(const Golden& golden) {
    char text[64];
    std::snprintf(text, sizeof text, "%zu 0x%016llx", golden.lines, static_cast<unsigned long long>(golden.hash));
    return text;
}

TEST(WholeBattleTest, TheBattleOfSeed3SteppedBy22MillisecondsMatchesItsGolden) {
    int first = -1;
    const Golden run = GoldenOf(Replay(3, {22}, &first));
    EXPECT_EQ(first, 1);
    const std::string path = GAME_SOURCE_DIR "/tests/battle/ai/WholeBattleGolden.txt";
    if (const char* update = std::getenv("UPDATE_BATTLE_GOLDEN"); update && *update) {
        std::ofstream out(path, std::ios::trunc);
        out << "# The battle of seed 3 stepped by 22 ms (tests/battle/ai/WholeBattleTest.cpp): its line count and\n"
               "# FNV-1a hash. Regenerate: UPDATE_BATTLE_GOLDEN=1 build/tests/battle/ai/test_battle_ai "
               "--gtest_filter='WholeBattleTest.TheBattleOfSeed3*'\n"
            << Describe(run) << "\n";
        ASSERT_TRUE(out.good()) << path;
        std::printf("golden written to %s: %s\n", path.c_str(), Describe(run).c_str());
        return;
    }
    std::ifstream in(path);
    std::string line;
    std::string pinned;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#') pinned = line;
    }
    ASSERT_FALSE(pinned.empty()) << "no golden in " << path;
    EXPECT_EQ(Describe(run), pinned) << "the battle has changed; if that is meant, regenerate the golden (see above)";
    // Run again in the same process: the same battle.
    int second = -1;
    EXPECT_EQ(Describe(GoldenOf(Replay(3, {22}, &second))), Describe(run));
    EXPECT_EQ(second, first);
    // Another step sequence is another battle.
    int third = -1;
    EXPECT_NE(Describe(GoldenOf(Replay(3, {22, 23, 22, 21, 22, 45}, &third))), Describe(run));
}

}  // namespace
