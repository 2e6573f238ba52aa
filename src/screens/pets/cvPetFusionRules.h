#pragma once
// The client's pet rules, shared by the workshop and the fusion screen: the
// anima a level-up costs, the fusion success rate by the two pets' stars, the
// workshop's and the fusion screen's gold costs, and each screen's money rule
// (the workshop's wants more gold than the cost, the fusion screen's takes
// gold equal to the cost). Every table read is
// checked: a star or a level the tables do not cover gives no value instead
// of a read past a table.
class cvPet;

class cvPetFusionRules {
public:
    static constexpr int kStars = 6;  // rows and columns of the success-rate table, stars 0 to 5
    // Success percentages, row = the first (main) pet's star, column = the
    // second (assistant) pet's star; index first * 6 + second.
    static const int XJSuccessRateTable[kStars * kStars];

    // The rate of a pair of stars; 0 for a star outside 0 to 5.
    static int SuccessRate(int firstStar, int secondStar);
    // The pet-table star of a pet (its record, else the record of its base id); 0 without one.
    static int StarOf(const cvPet* pet);

    // The anima from `level` to `targetLevel` for a pet of that base id: the
    // target row's exp_min column of the pet's star minus the same column of
    // the current row. Answers false (and leaves `cost` alone) when a row or
    // the pet record is missing or the star has no column (1 to 5).
    static bool LevelUpCost(int petBaseId, int level, int targetLevel, int& cost);
    // The exp_min column of a star 1 to 5 in a level row; false for another star.
    static bool ExpMinColumn(int petBaseId, int level, int& value);

    // The workshop's fusion cost: the six growths of both pets (x 1000)
    // summed and divided by 20 (truncating), plus the second pet's star x 10.
    static int WorkshopFusionCost(const cvPet* first, const cvPet* second);
    // The growth sum BLCZ + LQCZ + NXCZ of a pet.
    static int GrowthSum(const cvPet* pet);
    // The fusion screen's kept-growth pet: the one with the larger growth
    // sum, the main pet on a tie.
    static const cvPet* KeptPet(const cvPet* mainPet, const cvPet* assistantPet);
    // The fusion screen's cost for a kept pet's level:
    // ceil(pow((level - 1) / 99 in single precision, 2.5) x 199500 + 500), x 1.2 when locked.
    static int FusionScreenCost(int keptLevel, bool locked);

    // The workshop's money rule: gold covers the fusion only when it is more than the cost.
    static bool IsWorkshopGoldEnough(int gold, int cost) { return gold > cost; }
    // The fusion screen's money rule: gold equal to the cost is enough.
    static bool IsFusionScreenGoldEnough(int gold, int cost) { return gold >= cost; }
};
