/*
 * Prices stamina purchases in integer steps and checks the daily limit.
 */
#include "core/entity/StaminaPrice.h"

int StaminaPurchasePrice(int purchasesMade) {
    // Without the clamp a count of -3 would give 35 * (-1 + 1) = 0, a free purchase.
    if (purchasesMade < 0) purchasesMade = 0;
    return 35 * (purchasesMade / 3 + 1);
}

bool IsStaminaPurchaseLimitReached(int purchasesMade) { return purchasesMade >= kStaminaPurchasesPerDay; }
