/*
 * Computes item property values, sell coefficients and extra-attribute star levels from fixed
 * tables. get_item_integral_property combines two of the lookups; an argument outside a lookup's
 * table gets that function's fallback coefficient.
 */
#include "state/entity/ItemFormulas.h"

#include "base/utils/MiscUtil.h"

namespace {
constexpr float kQuality[] = {1.3f, 1.7f, 2.2f, 2.8f};
constexpr float kSellQuality[] = {0.5f, 0.6f, 1.0f, 2.0f};
constexpr float kStarRate[] = {1.15f, 1.3f, 1.45f, 1.6f, 1.75f, 1.9f, 2.05f, 2.2f, 2.4f, 2.6f, 2.8f, 3.0f};
constexpr unsigned int kMaxStar = 12;
}  // namespace

extern "C" {

float get_item_property_quality_coefficient(int quality) {
    return quality >= 1 && quality <= 4 ? kQuality[quality - 1] : 1.0f;
}

float get_item_property_star_rate(int star) {
    return star >= 1 && star <= static_cast<int>(kMaxStar) ? kStarRate[star - 1] : 1.0f;
}

int get_item_integral_property(int base, int quality, int star) {
    float q = get_item_property_quality_coefficient(quality);
    // The clamp comes before the rate lookup, whose own answer for 13 would be 1.0 and not 3.0.
    // Star 0 passes and gets 1.0.
    if (static_cast<unsigned int>(star) > kMaxStar) star = static_cast<int>(kMaxStar);
    float r = get_item_property_star_rate(star);
    // Base 100 with quality 2 and star 3 gives 100 x 1.7 x 1.45 = 246.5, so 246.
    return MiscUtil::TruncateToInt((static_cast<float>(base) * q) * r);
}

float get_item_sell_quality_coefficient(int quality) {
    return quality >= 1 && quality <= 4 ? kSellQuality[quality - 1] : 0.4f;
}

int get_item_integral_sell_price(int, int, int, int sellQuality) {
    return static_cast<int>(get_item_sell_quality_coefficient(sellQuality));
}

int get_item_extraproperty_starlevel(int base, int value) {
    // With base 0 all the limits below would be 0, and any value from 0 up would reach level 5.
    if (base == 0) return 0;
    float b = static_cast<float>(base);
    if (value < MiscUtil::TruncateToInt(b)) return 0;
    // The limits are truncated before the comparison: base 10 gives 10, 12, 15, 17 and 20, so
    // value 12 is already level 2.
    if (value < MiscUtil::TruncateToInt(b * 1.25f)) return 1;
    if (value < MiscUtil::TruncateToInt(b * 1.5f)) return 2;
    if (value < MiscUtil::TruncateToInt(b * 1.75f)) return 3;
    if (value < MiscUtil::TruncateToInt(b + b)) return 4;
    return 5;
}

}  // extern "C"
