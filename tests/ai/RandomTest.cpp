// The battle generator against its reference vectors, and the turn order by
// attack interval.
#include <gtest/gtest.h>

#include <vector>

#include "ai/Monster.h"
#include "ai/Random.h"
#include "ai/cvBattleRoundMgr.h"
#include "ai/cvRoundObject.h"

namespace {

// Rand(0, 100) is the next draw modulo 100, so the second list is the last two digits of the
// first: 977378613 gives 13 and 234785527 gives 27.
TEST(RandomTest, Seed42GivesTheReferenceVectors) {
    ai::Random draws(42);
    std::vector<int> next;
    for (int i = 0; i < 4; ++i) next.push_back(draws.Next());
    EXPECT_EQ(next, (std::vector<int>{977378613, 234785527, 786938849, 205897768}));

    ai::Random rolls(42);
    std::vector<int> rand;
    for (int i = 0; i < 4; ++i) rand.push_back(rolls.Rand(0, 100));
    EXPECT_EQ(rand, (std::vector<int>{13, 27, 49, 68}));
}

// The two generators stay in step only while neither makes an extra draw. Had Rand(5, 5) or
// Rand(0) consumed a number, the next comparison of a with b would fail.
TEST(RandomTest, EqualBoundsDrawNothingAndEqualSeedsDrawAlike) {
    ai::Random a(42);
    ai::Random b(42);
    EXPECT_EQ(a.Rand(5, 5), 5);
    EXPECT_EQ(a.Rand(-3, -3), -3);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Next(), b.Next()) << i;
    EXPECT_EQ(a.Rand(0), 0);  // nothing to draw from
    EXPECT_EQ(a.Next(), b.Next());
    EXPECT_EQ(ai::Random(42).Rand(10), 977378613 % 10);
}

// Monsters 1 and 3 tie at 1500 and monster 2 has 3000. Both flags start out true so that a test
// can see them being cleared when a round begins.
struct RoundOrderTest : ::testing::Test {
    RoundOrderTest() {
        int intervals[3] = {1500, 3000, 1500};
        for (int i = 0; i < 3; ++i) {
            monsters[i] = new ai::Monster(i + 1);
            monsters[i]->SetAttackInterval(intervals[i]);
            monsters[i]->SetUltimateUsed(true);
            monsters[i]->SetHitOnce(true);
        }
    }
    // The fixture owns the monsters. Each manager is a local of its test body, so it is gone
    // before they are deleted.
    ~RoundOrderTest() override {
        for (ai::Monster* m : monsters) delete m;
    }
    std::vector<int> Order(const cvBattleRoundMgr& manager) const {
        std::vector<int> uids;
        for (const cvRoundObject* o : manager.GetRoundObjects()) uids.push_back(o->GetMonster()->GetUid());
        return uids;
    }
    ai::Monster* monsters[3];
};

TEST_F(RoundOrderTest, LongestIntervalFirstAndEqualIntervalsInTheirOrder) {
    cvBattleRoundMgr manager;
    manager.InitRoundMonsterList({monsters[0], monsters[1], monsters[2]});
    EXPECT_EQ(Order(manager), (std::vector<int>{2, 1, 3}));
    ASSERT_NE(manager.GetCurrentMonster(), nullptr);
    EXPECT_EQ(manager.GetCurrentMonster()->GetMonster(), monsters[1]);
    EXPECT_FALSE(monsters[1]->IsUltimateUsed());  // a round object starts its monster afresh
    EXPECT_FALSE(monsters[1]->IsHitOnce());
    EXPECT_EQ(manager.GetRoundTag(), 0);
}

// Finishing a turn takes two updates: the first notices the used ultimate and marks the turn done,
// the second drops that entry and moves on, passing over dead monsters on the way.
TEST_F(RoundOrderTest, TheTurnPassesOnceTheUltimateIsUsedSkippingTheDead) {
    cvBattleRoundMgr manager;
    manager.InitRoundMonsterList({monsters[0], monsters[1], monsters[2]});
    manager.Update(16);
    EXPECT_EQ(manager.GetCurrentMonster()->GetMonster(), monsters[1]);
    monsters[1]->SetUltimateUsed(true);
    monsters[0]->SetDead(true);
    manager.Update(16);  // done now
    manager.Update(16);  // 2 is done and 1 dead: 3's turn
    EXPECT_EQ(manager.GetCurrentMonster()->GetMonster(), monsters[2]);
    EXPECT_TRUE(monsters[0]->IsUltimateUsed());
    EXPECT_EQ(Order(manager), (std::vector<int>{3}));
    // The last turn needs the same two updates, after which there is no current monster and the
    // round counts as done.
    monsters[2]->SetUltimateUsed(true);
    manager.Update(16);
    manager.Update(16);
    EXPECT_EQ(manager.GetCurrentMonster(), nullptr);
    EXPECT_EQ(manager.IsAllDone(), 1);
}

}  // namespace
