// The one stamina price: 35 x (purchases made today / 3 + 1), 18 a day.
#include <gtest/gtest.h>

#include "core/entity/StaminaPrice.h"

namespace {

TEST(StaminaPriceTest, ThePriceRisesEveryThirdPurchaseAndTheDayEndsAtEighteen) {
    const int prices[][2] = {{-1, 35}, {0, 35}, {2, 35}, {3, 70}, {5, 70}, {6, 105}, {15, 210}, {17, 210}, {18, 245}};
    for (const auto& p : prices) EXPECT_EQ(StaminaPurchasePrice(p[0]), p[1]) << p[0];
    EXPECT_FALSE(IsStaminaPurchaseLimitReached(17));
    EXPECT_TRUE(IsStaminaPurchaseLimitReached(18));
    EXPECT_EQ(kStaminaPerPurchase, 120);
}

}  // namespace
