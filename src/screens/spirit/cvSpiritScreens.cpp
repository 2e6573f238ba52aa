/*
 * Gathers helpers shared by the spirit screens: a pet's experience bounds, table lookups, number
 * texts and the opening of layouts by class name. LevelSpan and LevelTop both rest on LevelColumn,
 * which picks a pair of bounds by the pet's level and star. Several others just forward to the pet
 * screens, the table reader or the UI manager. No state is kept here, so the calls need no order
 * among themselves.
 */
#include "screens/spirit/cvSpiritScreens.h"

#include <cstdio>
#include <cstring>

#include "base/table/CXmlReader.h"
#include "base/table/PetLevelTable_s.h"
#include "base/table/PetTable_s.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/pets/cvPetScreens.h"
#include "state/entity/cvPet.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxCcbControl.h"
#include "ui/kxUIMgr.h"

namespace {

// The start and end of the pet's star column in its level's record; false
// when there is none.
bool LevelColumn(const cvPet* pet, int& low, int& high) {
    // Each level record holds five pairs of bounds, one for each star from 1 to 5. When the result
    // is false, low and high have not been written.
    if (!pet) return false;
    const PetLevelTable_s* level = CXmlReader::GetInstance()->GetPetLevelTable(pet->GetPetProperty(PET_ATTR_PROPERTY_LV));
    if (!level) return false;
    switch (cvSpiritScreens::PetStar(pet)) {
        case 1: low = level->exp_min1; high = level->exp_max1; return true;
        case 2: low = level->exp_min2; high = level->exp_max2; return true;
        case 3: low = level->exp_min3; high = level->exp_max3; return true;
        case 4: low = level->exp_min4; high = level->exp_max4; return true;
        case 5: low = level->exp_min5; high = level->exp_max5; return true;
        default: return false;
    }
}

}  // namespace

int cvSpiritScreens::PetStar(const cvPet* pet) { return cvPetScreens::PetStar(pet); }

int cvSpiritScreens::LevelSpan(const cvPet* pet) {
    int low = 0;
    int high = 0;
    // With bounds of 100 and 250 the span is 150, while LevelTop gives 250. A result of 0 can also
    // mean that no column was found, so check before dividing by it.
    return LevelColumn(pet, low, high) ? high - low : 0;
}

int cvSpiritScreens::LevelTop(const cvPet* pet) {
    int low = 0;
    int high = 0;
    return LevelColumn(pet, low, high) ? high : 0;
}

int cvSpiritScreens::NumberedMember(const char* name, const char* prefix, int count) {
    return cvPetScreens::NumberedMember(name, prefix, count);
}

const SkillTable_s* cvSpiritScreens::Skill(int id) { return CXmlReader::GetInstance()->GetSkillMapTable(id); }

std::string cvSpiritScreens::FormatFloat(const std::string& format, double value) {
    // The format is checked by hand because snprintf is given exactly one double; a %s or %d in
    // the text would make it read an argument of the wrong type. For example, "+%.2f%%" with 1.5
    // copies the plus, prints 1.50, then turns %% into one percent sign, giving "+1.50%".
    std::string out;
    int conversions = 0;
    bool valid = true;
    for (size_t i = 0; i < format.size() && valid; ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // A conversion: flags, width and precision, then f, F, e, E, g or G.
        size_t j = i + 1;
        while (j < format.size() && std::strchr("-+ #0", format[j])) ++j;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9') ++j;
        if (j < format.size() && format[j] == '.') {
            ++j;
            while (j < format.size() && format[j] >= '0' && format[j] <= '9') ++j;
        }
        // The specifier may be at most nine characters, counting the percent sign and the letter.
        // A lone percent sign at the end, another letter or a second conversion also rejects the
        // whole text.
        if (j >= format.size() || !std::strchr("fFeEgG", format[j]) || j - i > 8 || ++conversions > 1) {
            valid = false;
            break;
        }
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, format.substr(i, j - i + 1).c_str(), value);
        out += buffer;
        i = j;
    }
    // A text with no conversion at all is refused too, since the value would not appear. The
    // fallback drops the text and returns just the number with one decimal.
    if (valid && conversions == 1) return out;
    eng::log("[WARN] the text \"%s\" is not a format of one number", format.c_str());
    char plain[64];
    std::snprintf(plain, sizeof plain, "%.1f", value);
    return plain;
}

std::string cvSpiritScreens::Growth(int stored) {
    char buffer[64];
    // Values are stored in thousandths, so 1500 gives "1.5"; dividing as double keeps the fraction
    // that integer division would lose.
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(stored) / 1000.0);
    return buffer;
}

eng::Node* cvSpiritScreens::OpenNode(const char* className) { return kxUIMgr::OpenByClassName(className); }

eng::Node* cvSpiritScreens::ReadNode(const char* className) { return kxCcbControl::ReadCcbNode(cvCcbMgr::PathOf(className)); }
