/*
 * Computes pet fusion odds and prices and the cost of levelling up from table data and fixed
 * formulas. The functions are static and keep no state; the larger ones build on StarOf, GrowthSum
 * and ExpMinColumn, which turn a missing pet or record into 0 or false. Sums are widened to 64
 * bits or double and brought back to int through MiscUtil::TruncateToInt.
 */
#include "screens/pets/cvPetFusionRules.h"

#include <cmath>
#include <cstdint>

#include "base/table/CXmlReader.h"
#include "base/table/PetLevelTable_s.h"
#include "base/table/PetTable_s.h"
#include "base/utils/MiscUtil.h"
#include "state/entity/cvPet.h"

const int cvPetFusionRules::XJSuccessRateTable[kStars * kStars] = {
    0, 0,   0,  0,  0,  0,   //
    0, 100, 92, 85, 70, 65,  //
    0, 92,  80, 75, 65, 35,  //
    0, 85,  65, 54, 45, 25,  //
    0, 70,  50, 35, 30, 15,  //
    0, 65,  41, 27, 18, 8,   //
};

int cvPetFusionRules::SuccessRate(int firstStar, int secondStar) {
    if (firstStar < 0 || firstStar >= kStars || secondStar < 0 || secondStar >= kStars) return 0;
    // The order of the pair matters: stars 2 and 3 read index 15, which is 75, while stars 3 and 2
    // read index 20, which is 65. Row 0 and column 0 are zero, so a pet whose star is unknown gets
    // a rate of 0.
    return XJSuccessRateTable[firstStar * kStars + secondStar];
}

int cvPetFusionRules::StarOf(const cvPet* pet) {
    if (!pet) return 0;
    const PetTable_s* record = pet->GetPetLocalData();
    if (!record) record = CXmlReader::GetInstance()->GetPetTable(pet->getPetBaseId());
    return record ? record->star : 0;
}

bool cvPetFusionRules::ExpMinColumn(int petBaseId, int level, int& value) {
    const PetTable_s* pet = CXmlReader::GetInstance()->GetPetTable(petBaseId);
    const PetLevelTable_s* row = CXmlReader::GetInstance()->GetPetLevelTable(level);
    if (!pet || !row) return false;
    switch (pet->star) {
        case 1: value = row->exp_min1; return true;
        case 2: value = row->exp_min2; return true;
        case 3: value = row->exp_min3; return true;
        case 4: value = row->exp_min4; return true;
        case 5: value = row->exp_min5; return true;
        default: return false;
    }
}

bool cvPetFusionRules::LevelUpCost(int petBaseId, int level, int targetLevel, int& cost) {
    int from = 0;
    int to = 0;
    if (!ExpMinColumn(petBaseId, level, from) || !ExpMinColumn(petBaseId, targetLevel, to)) return false;
    // Subtracting as doubles keeps the difference from overflowing int before the conversion.
    cost = MiscUtil::TruncateToInt(static_cast<double>(to) - static_cast<double>(from));
    return true;
}

int cvPetFusionRules::GrowthSum(const cvPet* pet) {
    if (!pet) return 0;
    // The first operand is widened so that the whole addition runs in 64 bits.
    const int64_t sum = static_cast<int64_t>(pet->GetPetProperty(PET_ATTR_PROPERTY_BLCZ)) +
                        pet->GetPetProperty(PET_ATTR_PROPERTY_LQCZ) + pet->GetPetProperty(PET_ATTR_PROPERTY_NXCZ);
    return MiscUtil::TruncateToInt(static_cast<double>(sum));
}

int cvPetFusionRules::WorkshopFusionCost(const cvPet* first, const cvPet* second) {
    const int64_t growths = static_cast<int64_t>(GrowthSum(first)) + GrowthSum(second);
    // Growth sums of 7000 and 5000 with a second pet of 3 stars give 12000 / 20 + 30 = 630. Only
    // the second pet's star counts, so swapping the pets can change the price.
    const int64_t cost = growths / 20 + static_cast<int64_t>(StarOf(second)) * 10;
    return MiscUtil::TruncateToInt(static_cast<double>(cost));
}

const cvPet* cvPetFusionRules::KeptPet(const cvPet* mainPet, const cvPet* assistantPet) {
    return GrowthSum(assistantPet) > GrowthSum(mainPet) ? assistantPet : mainPet;
}

int cvPetFusionRules::FusionScreenCost(int keptLevel, bool locked) {
    const float share = static_cast<float>(keptLevel - 1) / 99.0f;
    // Level 1 gives a share of 0 and a base of 500, or 600 when locked; level 100 gives a share of
    // 1 and 200000, or 240000 when locked. Rounding up comes after the lock factor.
    double base = std::pow(static_cast<double>(share), 2.5) * 199500.0 + 500.0;
    if (locked) base *= 1.2;
    return MiscUtil::TruncateToInt(std::ceil(base));
}
