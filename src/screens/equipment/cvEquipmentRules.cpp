/*
 * Holds the arithmetic and text parsing behind the equipment screens, without any state. Growths
 * turns table text into entries that ValueAt evaluates at a level index from LevelIndex. The
 * socket helpers accept a null equipment and answer 0.
 */
#include "screens/equipment/cvEquipmentRules.h"

#include <cmath>

#include "base/table/EquipmentTable_s.h"
#include "base/table/StringParsing.h"
#include "base/utils/MiscUtil.h"
#include "state/entity/cvEquipItem.h"

int cvEquipmentRules::LevelIndex(int grade, int klass) {
    // Grade 3, class 4 gives (3 - 1) x 10 + 4 = 24.
    return MiscUtil::TruncateToInt((static_cast<double>(grade) - 1.0) * 10.0 + static_cast<double>(klass));
}

int cvEquipmentRules::ValueAt(const Growth& growth, int levelIndex) {
    const float ratio = static_cast<float>(levelIndex) / 99.0f;
    const float span = static_cast<float>(growth.maximum) - static_cast<float>(growth.minimum);
    const float power = static_cast<float>(growth.exponent) / 1000.0f;
    const double value = static_cast<double>(growth.minimum) +
                         static_cast<double>(span) * std::pow(static_cast<double>(ratio), static_cast<double>(power));
    // Rounds up: minimum 10, maximum 50, exponent 1000 at index 50 gives about 30.2, so 31. At
    // index 99 the ratio is 1 and the result is the maximum.
    return MiscUtil::TruncateToInt(std::ceil(value));
}

int cvEquipmentRules::LevelUpCost(int levelIndex) {
    // Below level 1 the base would be negative and its power undefined.
    const int level = levelIndex < 1 ? 1 : levelIndex;
    const float ratio = static_cast<float>(level - 1) / 99.0f;
    // Index 1 costs 100 and index 100 costs 40000.
    return MiscUtil::TruncateToInt(39900.0 * std::pow(static_cast<double>(ratio), 2.5) + 100.0);
}

std::vector<cvEquipmentRules::Growth> cvEquipmentRules::Growths(const std::string& baseAttrVal) {
    std::vector<Growth> growths;
    std::vector<std::string> entries;
    SplitString(baseAttrVal, ';', &entries);
    for (const std::string& entry : entries) {
        std::vector<int> numbers;
        StringToIntVec(entry, ',', numbers);
        // Numbers after the fourth are ignored.
        if (numbers.size() < 4) continue;
        growths.push_back(Growth{numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    return growths;
}

std::vector<int> cvEquipmentRules::Jobs(const std::string& requirePetJob) {
    std::string text = requirePetJob;
    for (char& c : text) {
        // StringToIntVec takes one separator, so "1,2;3" becomes "1;2;3" first.
        if (c == ',') c = ';';
    }
    std::vector<int> jobs;
    StringToIntVec(text, ';', jobs);
    return jobs;
}

int cvEquipmentRules::OpenSockets(const cvEquipItem* equipment) {
    const EquipmentTable_s* record = equipment ? equipment->GetLocalInfo() : nullptr;
    return record ? record->equipment_color : 0;
}

int cvEquipmentRules::JadeAt(const cvEquipItem* equipment, int socket) {
    if (!equipment || socket < 0) return 0;
    const std::vector<int>& jades = equipment->GetSoulJades();
    // The cast is valid because negative sockets have already returned.
    return static_cast<size_t>(socket) < jades.size() ? jades[static_cast<size_t>(socket)] : 0;
}
