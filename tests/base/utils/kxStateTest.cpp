/*
 * Drives a three-state table through its two ways of changing state, a direct JumpTo and a
 * callback-driven Update, and checks that a refused jump leaves the current state alone.
 */
#include <gtest/gtest.h>

#include "base/utils/kxState.h"

namespace {

TEST(kxStateTest, ResizedTableLeadsColumnJToStateJ) {
    kxState s(3);
    EXPECT_EQ(s.GetCurrentState(), 0);
    EXPECT_TRUE(s.JumpTo(2));
    EXPECT_EQ(s.GetCurrentState(), 2);
    EXPECT_TRUE(s.JumpTo(1));
    EXPECT_EQ(s.GetCurrentState(), 1);
}

TEST(kxStateTest, JumpOutsideTheRowChangesNothing) {
    kxState s(3);
    EXPECT_FALSE(s.JumpTo(5));
    EXPECT_FALSE(s.JumpTo(-1));
    EXPECT_EQ(s.GetCurrentState(), 0);
    // Without a size there is no column to jump to, so even 0 is refused.
    kxState empty;
    EXPECT_FALSE(empty.JumpTo(0));
}

TEST(kxStateTest, UpdateTakesTransitionsWhoseCallbackAnswersNonZero) {
    kxState s(3);
    int calls = 0;
    ASSERT_TRUE(s.SetEntry(0, 2, 2, [&](kxState*, int current, int column) {
        ++calls;
        EXPECT_EQ(current, 0);
        EXPECT_EQ(column, 2);
        return 1;
    }));
    EXPECT_TRUE(s.Update());
    EXPECT_EQ(s.GetCurrentState(), 2);
    EXPECT_TRUE(static_cast<bool>(s.GetLastCallback()));
    EXPECT_TRUE(s.Update());  // state 2 has no callbacks
    EXPECT_EQ(s.GetCurrentState(), 2);
    // Two updates but one call: the second still answers true though no callback ran.
    EXPECT_EQ(calls, 1);
}

TEST(kxStateTest, ResizeKeepsTheCurrentState) {
    kxState s(3);
    s.JumpTo(2);
    s.ReSize(5);
    EXPECT_EQ(s.GetCurrentState(), 2);
    EXPECT_EQ(s.GetSize(), 5u);
    // Five states are rows 0 to 4, so row 5 is refused.
    EXPECT_FALSE(s.SetEntry(5, 0, 0));
}

}  // namespace
