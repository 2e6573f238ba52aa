// The fight point numbers: which side a position of the battle map is on.
#include <gtest/gtest.h>

#include "ai/FightPoint.h"

namespace {

TEST(FightPointTest, OneToNineAreTheOwnSideAndTwentyOneToTwentyNineTheEnemys) {
    struct Case {
        int index;
        bool own;
        bool enemy;
    } cases[] = {
        {0, false, false},  {1, true, false},   {5, true, false},   {9, true, false},  {10, false, false},
        {11, false, false}, {20, false, false}, {21, false, true},  {25, false, true}, {29, false, true},
        {30, false, false}, {31, false, false}, {-21, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ai::FightPoint::IsOwnSide(c.index), c.own) << c.index;
        EXPECT_EQ(ai::FightPoint::IsEnemySide(c.index), c.enemy) << c.index;
    }
}

}  // namespace
