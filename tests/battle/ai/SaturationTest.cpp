// Absurd table and map values: sums over them saturate instead of
// overflowing, floats become ints only through a range and NaN check, and
// ordinary values give what plain arithmetic gives. Run in the sanitizer
// build, an overflow or an out-of-range conversion here aborts the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "battle/ai/Astar.h"
#include "battle/ai/Buff.h"
#include "battle/ai/BuffKind.h"
#include "battle/ai/CmdDispatcher.h"
#include "battle/ai/Map.h"
#include "battle/ai/Saturation.h"
#include "battle/ai/Skill.h"
#include "battle/kit/KitBuffController.h"
#include "battle/kit/PrintPoint.h"

namespace {

using ai::Point;

// NaN compares false with every number, so a check for "below the minimum" or "above the maximum"
// does not catch it; the conversions need a test of their own for it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(SaturationTest, TheHelpersStopAtTheEndsOfTheRangeAndKeepOrdinaryResults) {
    struct Case {
        const char* what;
        int got;
        int expected;
    };
    // The product and quotient are taken as one step: INT_MAX x 1000 / 100 is ten times INT_MAX
    // and stops at the top, whereas clamping the product first would give 21474836. Division drops
    // the fraction, so -21 / 2 is -10, and a divisor of 0 gives 0. Subtracting INT_MIN from 0
    // would be one more than INT_MAX.
    const std::vector<Case> cases = {
        {"20 + INT_MAX", ai::SaturatingAdd(20, INT_MAX), INT_MAX},
        {"INT_MIN + -1", ai::SaturatingAdd(INT_MIN, -1), INT_MIN},
        {"300 + 20", ai::SaturatingAdd(300, 20), 320},
        {"-5 + 3", ai::SaturatingAdd(-5, 3), -2},
        {"0 - INT_MIN", ai::SaturatingSub(0, INT_MIN), INT_MAX},
        {"INT_MIN - 1", ai::SaturatingSub(INT_MIN, 1), INT_MIN},
        {"INT_MAX x INT_MAX", ai::SaturatingMul(INT_MAX, INT_MAX), INT_MAX},
        {"INT_MAX x -2", ai::SaturatingMul(INT_MAX, -2), INT_MIN},
        {"32 x 7", ai::SaturatingMul(32, 7), 224},
        {"INT_MAX x 1000 / 100", ai::SaturatingMulDiv(INT_MAX, 1000, 100), INT_MAX},
        {"INT_MIN x 1000 / 100", ai::SaturatingMulDiv(INT_MIN, 1000, 100), INT_MIN},
        {"-7 x 3 / 2 (towards zero)", ai::SaturatingMulDiv(-7, 3, 2), -10},
        {"1 x 999 / 100", ai::SaturatingMulDiv(1, 999, 100), 9},
        {"x / 0", ai::SaturatingMulDiv(5, 5, 0), 0},
        {"1e20", ai::FloatToInt(1e20), INT_MAX},
        {"-1e20", ai::FloatToInt(-1e20), INT_MIN},
        {"infinity", ai::FloatToInt(kInf), INT_MAX},
        {"NaN", ai::FloatToInt(kNaN), 0},
        {"2147483647.5", ai::FloatToInt(2147483647.5), INT_MAX},
        {"2.9", ai::FloatToInt(2.9), 2},
        {"-2.9", ai::FloatToInt(-2.9), -2},
    };
    // The label is printed on a mismatch, and the remaining rows still run.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

// Two enemies of the first wave: neither can score a critical or a parry,
// and every hit lands, so a hit's damage is the formula's alone.
class SaturatingBattleTest : public EngineTest {
protected:
    void SetUp() override {
        battlekit::BattleSpec spec;
        spec.own = {battlekit::Fighter::At(1)};
        spec.waves = {{battlekit::Fighter::At(21).Critical(-1, 0).Parry(-1),
                       battlekit::Fighter::At(22).Critical(-1, 0).Parry(-1)}};
        Build(spec);
        attacker = M(21);
        target = M(22);
    }
    // The damage travels as a queued command, so the dispatcher has to be run before it can be
    // read. Updating by 0 delivers it without letting battle time pass. Earlier hits stay in the
    // inbox, which is why the newest entry is taken.
    int NormalHit() {
        EXPECT_EQ(Local()->GenerateSkillDamageForTargetEnemy(attacker, target, ai::Skill::kNormalAttackId), 1);
        engine->GetDispatcher()->Update(0);
        return target->GetInbox().back().valueB;
    }
    // Both belong to the battle built in SetUp. A test that calls Build again has to look its
    // monsters up afresh.
    ai::Monster* attacker = nullptr;
    ai::Monster* target = nullptr;
};

TEST_F(SaturatingBattleTest, ExtremeAttackDefenceAndBonusesSaturate) {
    struct Case {
        const char* what;
        int attack, attackExtra;    // the attacker's physical attack and its extra WGQD
        int defence, defenceExtra;  // the target's physical defence and the attacker's extra WFHJ
        int bonus, bonusExtra;      // the attacker's critical bonus and its extra WGBJ; a critical when bonus != 0
        int damage;
    };
    // Damage is attack x 1000 / (1000 + defence), each side with its extra added first. With
    // defence at the top that is 1000000000 x 1000 / 2147483647 = 465; clamping the product before
    // the division would give 1. A negative attack is not raised to 0, so INT_MIN comes through as
    // damage. The bonus of 50 and its extra of 10 lift a hit of 300 to 360.
    const std::vector<Case> cases = {
        {"ordinary", 300, 20, 200, 300, 0, 0, 213},  // 320 x 1000 / 1500
        {"ordinary critical", 300, 0, 0, 0, 50, 10, 360},
        {"attack at the top plus its extra", INT_MAX, 1000, 0, 0, 0, 0, INT_MAX},
        {"attack at the bottom plus its extra", INT_MIN, -1000, 0, 0, 0, 0, INT_MIN},
        {"defence at the top plus the extra", 1000000000, 0, INT_MAX, 1000, 0, 0, 465},
        {"critical bonus at the top plus its extra", 100, 0, 0, 0, INT_MAX, 1000, INT_MAX},
    };
    // The cases share one battle, so each sets every input again, including those it wants at 0;
    // otherwise values from the row before would leak into its damage.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        attacker->GetCombat().physicalAttack = c.attack;
        attacker->SetMonsterExtraProperty(c.attackExtra, ai::kAttrWGQD);
        target->GetCombat().physicalDefence = c.defence;
        attacker->SetMonsterExtraProperty(c.defenceExtra, ai::kAttrWFHJ);
        attacker->GetCombat().physicalCriticalBonus = c.bonus;
        attacker->SetMonsterExtraProperty(c.bonusExtra, ai::kAttrWGBJ);
        battlekit::KitBuffController* buffs = battlekit::KitBuffController::Of(attacker);
        // The attacker's own critical chance is ruled out in SetUp, so this buff decides whether
        // the bonus counts. It has to be taken off again for rows without a bonus.
        if (c.bonus != 0) {
            buffs->Hold(ai::kBuffPierce);  // a forced critical
        } else {
            buffs->RemoveBuff(ai::kBuffPierce);
        }
        EXPECT_EQ(NormalHit(), c.damage);
    }
    // Extra properties grown by table amounts saturate too.
    attacker->SetMonsterExtraProperty(INT_MAX - 5, ai::kAttrWGQD);
    // The sum would pass the top by 95, so the property stops at INT_MAX.
    attacker->AddMonsterExtraProperty(100, ai::kAttrWGQD);
    EXPECT_EQ(attacker->GetMonsterExtraProperty(ai::kAttrWGQD), INT_MAX);
}

TEST_F(SaturatingBattleTest, SkillWeightsOfIntMaxAddUpWithoutOverflow) {
    struct Case {
        const char* what;
        std::vector<int> ratios;  // of active skills 2101, 2102, ... in slot order
        std::vector<int> allowed;  // the skills a draw may give
    };
    const int normal = ai::Skill::kNormalAttackId;
    // Weights are added up slot by slot. After a first weight of INT_MAX the saturated sum cannot
    // grow, so the second skill gets no share of the draw and 2101 is the one possible result.
    // Weights of 40 and 40 leave room for the normal attack as well.
    const std::vector<Case> cases = {
        {"one skill of weight INT_MAX", {INT_MAX}, {2101}},
        {"two skills of weight INT_MAX", {INT_MAX, INT_MAX}, {2101}},
        {"a skill of weight INT_MIN", {INT_MIN}, {2101, normal}},
        {"ordinary weights", {40, 40}, {2101, 2102, normal}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new battle for each case, so that the monster does not keep the skills learned in the
        // case before.
        Build([] {
            battlekit::BattleSpec spec;
            spec.own = {battlekit::Fighter::At(1)};
            spec.waves = {{battlekit::Fighter::At(21)}};
            return spec;
        }());
        ai::Monster* monster = M(21);
        for (size_t i = 0; i < c.ratios.size(); ++i) {
            ai::SkillRecord skill;
            skill.id = 2101 + static_cast<int>(i);
            skill.type = ai::kSkillActive;
            skill.ratio = c.ratios[i];
            // The loader is handed just the id, so the record must be in the host before the skill
            // is created.
            host.AddSkill(skill);
            monster->LearningSkill(loader->CreateSkill(engine.get(), skill.id, nullptr));
        }
        // The attack skills are set up after the last one is learned, so that all of them take
        // part in the draws.
        monster->InitAttackSkillInfo();
        // The draws are random, so the test checks that each of the 50 stays within the allowed
        // skills, not that every allowed skill turns up.
        for (int draw = 0; draw < 50; ++draw) {
            monster->GenerateAttackSkill();
            const int chosen = monster->GetSkillToCast();
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), chosen), c.allowed.end()) << chosen;
        }
    }
}

TEST_F(SaturatingBattleTest, APercentBuffOfAnExtremeTableValueSaturates) {
    struct Case {
        const char* what;
        int type;  // 1 health, 2 mana
        int percent;
        int maximum;
        int start;
        int after;
    };
    // The change is maximum x percent / 100, added to the current value, and the result is kept
    // between 0 and the maximum. Ten percent of 1000 turns 500 into 600, and minus ten percent
    // turns it into 400. In the row with 200 percent of INT_MAX both the change and its sum with 5
    // pass the top.
    const std::vector<Case> cases = {
        {"ordinary health", 1, 10, 1000, 500, 600},
        {"ordinary mana", 2, -10, 1000, 500, 400},
        {"INT_MAX percent of health", 1, INT_MAX, 1000, 500, 1000},
        {"INT_MIN percent of health", 1, INT_MIN, 1000, 500, 0},
        {"200 percent of INT_MAX health", 1, 200, INT_MAX, 5, INT_MAX},
        {"INT_MAX percent of mana", 2, INT_MAX, 1000, 500, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ai::Monster* carrier = M(21);
        ai::Buff buff(60);
        buff.SetEffectType(c.type);
        buff.SetPercent(c.percent);
        buff.SetCarrier(carrier);
        if (c.type == 1) {
            carrier->SetMaxHealth(c.maximum);
            carrier->SetHealth(c.start);
        } else {
            carrier->SetMaxMana(c.maximum);
            carrier->SetMana(c.start);
        }
        // The effect is applied directly, once, without attaching the buff to the carrier or
        // running the battle.
        buff.ExecuteAffectAction();
        EXPECT_EQ(c.type == 1 ? carrier->GetHealth() : carrier->GetMana(), c.after);
    }
}

// A grid of 10 x 10 blocks of 10 pixels, all free.
TEST(SaturatingPathTest, CoordinatesOf1e20AndNaNAreRangeChecked) {
    ai::Astar astar;
    astar.InitWithMap(10, 10, 10, 10, std::vector<unsigned char>(100, 0));
    struct BlockCase {
        Point p;
        int x, y;
    };
    // Each axis is clamped to blocks 0 to 9 separately, and NaN becomes block 0 on its own axis
    // while the other is computed as usual: 55 / 10 gives 5.
    const std::vector<BlockCase> blocks = {
        {Point(1e20f, 1e20f), 9, 9},  {Point(-1e20f, -1e20f), 0, 0}, {Point(kNaN, 55), 0, 5},
        {Point(kInf, -kInf), 9, 0},   {Point(35, 72), 3, 7},
    };
    for (const BlockCase& c : blocks) {
        SCOPED_TRACE(testing::PrintToString(c.p));
        ai::Astar::AstarPoint block;
        ASSERT_EQ(astar.CalBlockCor(c.p, block), 1);
        EXPECT_EQ(block.x, c.x);
        EXPECT_EQ(block.y, c.y);
    }

    // A goal far beyond the map in a free clamped block: A* leads to that block.
    std::vector<Point> path;
    // The goal is clamped to block (9, 9), and the path ends at that block's middle, 9 x 10 + 5 =
    // 95 on both axes, not at the distant point itself.
    ASSERT_TRUE(astar.FindPath(Point(15, 15), Point(1e20f, 1e20f), path));
    EXPECT_EQ(path.back(), Point(95, 95));
    ASSERT_TRUE(astar.FindPathStraight(Point(1e20f, 1e20f), Point(55, 55), path));
    EXPECT_EQ(path.back(), Point(55, 55));
    ASSERT_TRUE(astar.FindPath(Point(-1e20f, 15), Point(55, 15), path));
    // No path leads to or from a point that is not a number.
    const std::vector<std::pair<Point, Point>> nowhere = {
        {Point(15, 15), Point(kNaN, 15)}, {Point(15, kNaN), Point(55, 55)}, {Point(kNaN, kNaN), Point(kNaN, kNaN)}};
    for (const auto& ends : nowhere) {
        // A leftover point is put in first, so that an empty path proves the failed search cleared
        // it.
        path.assign(1, Point(1, 1));
        EXPECT_FALSE(astar.FindPath(ends.first, ends.second, path));
        EXPECT_TRUE(path.empty());
        EXPECT_FALSE(astar.FindPathStraight(ends.first, ends.second, path));
    }
    EXPECT_FALSE(astar.IsValidPoint(Point(kNaN, 5)));
    EXPECT_TRUE(astar.BeObstaclePoint(Point(1e20f, 5)));

    // The map does not clamp as the path finder's block lookup does: a point outside the grid, or
    // with NaN on either axis, counts as beyond the map and as blocked.
    ai::Map map(10111);
    map.SetGrid(10, 10, 10, 10);
    map.SetObstacles(std::vector<unsigned char>(100, 0));
    map.Initialize();
    for (const Point& p : {Point(1e20f, 5), Point(5, -1e20f), Point(kNaN, 5), Point(5, kNaN), Point(kInf, kInf)}) {
        SCOPED_TRACE(testing::PrintToString(p));
        EXPECT_TRUE(map.IsBeyondTheScopeOfTheMap(p));
        EXPECT_TRUE(map.IsInTheRangeOfObstacleBlocked(p));
    }
    // A point inside the grid shows that the range test does not simply answer true.
    EXPECT_FALSE(map.IsBeyondTheScopeOfTheMap(Point(5, 5)));
    // Block sizes from a malformed map keep the picture size in range.
    map.SetGrid(10, 10, INT_MAX, INT_MAX);
    // Ten blocks of INT_MAX pixels would overflow an int, so the width stops at INT_MAX.
    EXPECT_EQ(map.GetPictureWidth(), INT_MAX);
    ai::Astar wide;
    wide.InitWithMap(10, 10, INT_MAX, INT_MAX, std::vector<unsigned char>(100, 0));
    Point mid;
    wide.CalBlockMidPointCor(mid, ai::Astar::AstarPoint{9, 9});
    // Nine whole blocks plus half of one lie far past the int range, so the middle saturates on
    // both axes. A float cannot hold INT_MAX exactly; the expected value goes through the same
    // rounding, so the two still compare equal.
    EXPECT_EQ(mid, Point(static_cast<float>(INT_MAX), static_cast<float>(INT_MAX)));
    // With blocks this wide, 1e9 still falls inside block 0.
    EXPECT_TRUE(wide.IsValidPoint(Point(1e9f, 1e9f)));
}

}  // namespace
