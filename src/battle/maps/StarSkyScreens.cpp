/*
 * Turns the server-corrected week day into star-sky numbers, parses reward texts and builds the
 * small parts of reward icons. Parsing runs in two steps: a text is split at ";" into pieces, then
 * each piece at "," into integers.
 */
#include "battle/maps/StarSkyScreens.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "battle/view/BattleScreens.h"
#include "core/kxServerClock.h"
#include "engine/LabelAtlas.h"
#include "engine/Sprite.h"
#include "ui/widget/cvItemQualityFrame.h"

namespace star_screens {

int WeekDay() { return kxServerClock::LocalNow().tm_wday; }

// Sunday moves from 0 to 7, which puts it last: its page is 6, while Wednesday (3) has page 2.
int ConstellationOfDay(int weekDay) { return weekDay == 0 ? 7 : weekDay; }

int PageOfDay(int weekDay) { return ConstellationOfDay(weekDay) - 1; }

namespace {

// Empty parts are kept, so "a;;b" gives three parts and an empty text gives one empty part.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

std::vector<int> integers(const std::string& piece) {
    std::vector<int> values;
    if (piece.empty()) return values;
    for (const std::string& item : split(piece, ',')) {
        const char* begin = item.c_str();
        char* end = nullptr;
        // strtol sets errno on overflow but never clears it, so an old ERANGE would otherwise
        // reject a good number.
        errno = 0;
        const long value = std::strtol(begin, &end, 10);
        if (end == begin || *end != '\0' || errno == ERANGE || value < -2147483647L || value > 2147483647L) break;
        values.push_back(static_cast<int>(value));
    }
    return values;
}

}  // namespace

std::vector<std::vector<int>> RewardPieces(const std::string& text, bool stopAtShort, size_t minimum) {
    std::vector<std::vector<int>> pieces;
    for (const std::string& piece : split(text, ';')) {
        std::vector<int> values = integers(piece);
        // With a minimum of 3, "7,5,2;8,x;9,1,1" yields only {7,5,2}; without stopAtShort it
        // yields {7,5,2}, {8} and {9,1,1}.
        if (stopAtShort && values.size() < minimum) break;
        pieces.push_back(std::move(values));
    }
    return pieces;
}

eng::Sprite* AddQualityFrame(eng::Node* icon, int quality) { return cvItemQualityFrame::AddFrame(icon, quality, 1.0f); }

eng::LabelAtlas* CountLabel(const std::string& text) {
    eng::LabelAtlas* label = battle_screens::DigitLabel(text, kCountDigits, kCountDigitWidth, kCountDigitHeight);
    // Multiplies the scale the label already has instead of replacing it.
    label->setScale(label->getScale() * kCountScale);
    label->setAnchorPoint(eng::Point(0.0f, 0.5f));
    return label;
}

}  // namespace star_screens
