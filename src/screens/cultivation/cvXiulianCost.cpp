/*
 * Turns a skill's cost text into the points one step takes: StepPrice splits the text with
 * Segments, prices each segment with SegmentPrice and adds the results, keeping no state between
 * calls.
 */
#include "screens/cultivation/cvXiulianCost.h"

#include <climits>
#include <cmath>

#include "base/table/RoleSkillTable_s.h"
#include "base/table/StringParsing.h"
#include "engine/Log.h"

std::vector<cvXiulianCost::Segment> cvXiulianCost::Segments(const std::string& text) {
    std::vector<Segment> segments;
    std::vector<std::string> pieces;
    StringToStringVec(text, ';', &pieces);
    for (const std::string& piece : pieces) {
        if (piece.empty()) continue;
        std::vector<int> numbers;
        StringToIntVec(piece, ',', numbers);
        if (numbers.size() < 3) {
            eng::log("[ERROR] role skill cost \"%s\": the segment \"%s\" has fewer than three numbers", text.c_str(),
                     piece.c_str());
            continue;
        }
        segments.push_back(Segment{numbers[0], numbers[1], numbers[2]});
    }
    return segments;
}

// Example: the segment 100,500,2000 with maxLevel 5 at level 2 gives ratio 0.5 and power 2, so 100
// + 400 * 0.25 = 200.
int cvXiulianCost::SegmentPrice(const Segment& segment, int level, int maxLevel) {
    const float ratio = maxLevel > 1 ? static_cast<float>(level) / static_cast<float>(maxLevel - 1) : 0.0f;
    const float span = static_cast<float>(segment.to - segment.from);
    const float power = static_cast<float>(segment.exponent) / 1000.0f;
    const double price =
        std::ceil(static_cast<double>(segment.from) +
                  static_cast<double>(span) * std::pow(static_cast<double>(ratio), static_cast<double>(power)));
    // NaN fails both comparisons below, and converting it to int is undefined, so it has to be
    // caught first.
    if (std::isnan(price)) return 0;
    if (price >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (price <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(price);
}

cvXiulianCost::Price cvXiulianCost::StepPrice(const RoleSkillTable_s& record, int level) {
    Price price;
    // The sum is wider than int because clamped segment prices can together pass INT_MAX. A text
    // with no usable segment leaves both prices at 0.
    long long total = 0;
    for (const Segment& segment : Segments(record.practice_points)) {
        price.last = SegmentPrice(segment, level, record.max_level);
        total += price.last;
    }
    price.total = total > INT_MAX ? INT_MAX : (total < INT_MIN ? INT_MIN : static_cast<int>(total));
    return price;
}
