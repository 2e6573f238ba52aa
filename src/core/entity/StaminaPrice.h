#pragma once
// The price of buying stamina with the premium currency, one rule for every
// screen that offers it (the home screen's stamina button, the zone map's
// fight and "+" buttons): 35 x (purchases made today / 3 + 1), so 35, 35, 35,
// 70, 70, 70, ... 210 for the 18th; 18 purchases a day at most.

constexpr int kStaminaPerPurchase = 120;
constexpr int kStaminaPurchasesPerDay = 18;

// The price of the next purchase after `purchasesMade` today (a negative
// count counts as 0).
int StaminaPurchasePrice(int purchasesMade);
// Whether the day's purchases are used up.
bool IsStaminaPurchaseLimitReached(int purchasesMade);
