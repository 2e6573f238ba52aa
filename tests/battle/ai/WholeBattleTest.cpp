// Whole battles under the test kit: fought to their result without any view,
// and repeatable.
#include <gtest/gtest.h>

#include <algorithm>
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
std::vector<std::string> Replay(long seed, int hitMs, int endMs, const std::vector<int>& steps, int* result) {
    ai::SeedDamageRolls(seed);
    battlekit::RunOptions options;
    options.autoUltimates = true;
    options.hitMs = hitMs;
    options.endMs = endMs;
    BattleRun run(battlekit::NineAgainstNineInThreeRounds(), options);
    battlekit::AddStageSkills(run.Host());
    run.Start();
    for (size_t i = 0; run.GetFinalResult() < 0 && run.GetElapsedMs() < 300000; ++i) run.Step(steps[i % steps.size()]);
    *result = run.GetFinalResult();
    std::vector<std::string> lines = run.Notification().lines;
    lines.insert(lines.end(), run.Host().calls.begin(), run.Host().calls.end());
    return lines;
}

TEST(WholeBattleTest, TheSameSeedStepsAndTimingsReplayTheSameBattle) {
    const std::vector<int> steps = {22, 23, 22, 21, 22, 45};
    int first = -1;
    int second = -1;
    std::vector<std::string> a = Replay(3, 250, 650, steps, &first);
    std::vector<std::string> b = Replay(3, 250, 650, steps, &second);
    EXPECT_GE(first, 0);
    EXPECT_EQ(first, second);
    EXPECT_GT(a.size(), 1000u);
    EXPECT_EQ(a, b);
    // Another step sequence is another battle.
    int third = -1;
    EXPECT_NE(Replay(3, 250, 650, {16, 17}, &third), a);
}

}  // namespace
