#pragma once
// The price of one cultivation step. A role skill's `practice_points` text is
// a list of segments "from,to,exponent" separated by ';'; each segment prices
// the step from pending level L as
//     ceil(from + (to - from) * pow(L / (max_level - 1), exponent / 1000))
// with the ratio, to - from and exponent / 1000 in single precision and the
// power, product and sum in double precision, so a step from level 0 costs
// `from` and one from level max_level - 1 costs `to`. A step is paid with
// every segment's price.
#include <string>
#include <vector>

struct RoleSkillTable_s;

class cvXiulianCost {
public:
    struct Segment {
        int from = 0;
        int to = 0;
        int exponent = 0;
    };
    struct Price {
        int total = 0;  // what the step takes from the points
        int last = 0;   // the last segment's price (the tip shows it)
    };

    // The segments of a cost text; a segment of fewer than three numbers is
    // left out (with a log line), numbers after the third are ignored.
    static std::vector<Segment> Segments(const std::string& text);
    // One segment's price of the step from `level`. A skill of one level (or
    // none) has no curve: its step costs `from`. Prices beyond the int range
    // are clamped to it.
    static int SegmentPrice(const Segment& segment, int level, int maxLevel);
    // The price of the step from `level` with all segments of the record.
    static Price StepPrice(const RoleSkillTable_s& record, int level);
};
