#pragma once
// Saturating arithmetic for battle values that come from the data tables and
// the map: a result beyond the int range stops at the nearer end of it instead
// of overflowing, and a floating value becomes an int only through a range
// and NaN check. Within the range every result is the one plain int
// arithmetic (or a plain conversion) gives.
#include <climits>

namespace ai {

// `value` held to the int range.
constexpr int SaturateToInt(long long value) {
    return value > INT_MAX ? INT_MAX : (value < INT_MIN ? INT_MIN : static_cast<int>(value));
}

// a + b, saturating.
constexpr int SaturatingAdd(int a, int b) { return SaturateToInt(static_cast<long long>(a) + b); }

// a - b, saturating.
constexpr int SaturatingSub(int a, int b) { return SaturateToInt(static_cast<long long>(a) - b); }

// a * b, saturating.
constexpr int SaturatingMul(int a, int b) { return SaturateToInt(static_cast<long long>(a) * b); }

// a * b / divisor in int arithmetic (truncated towards zero), saturating;
// 0 for a divisor of 0. The product of two ints always fits in 64 bits.
constexpr int SaturatingMulDiv(int a, int b, int divisor) {
    return divisor == 0 ? 0 : SaturateToInt(static_cast<long long>(a) * b / divisor);
}

// A floating value as an int, truncated towards zero like a cast; beyond the
// range the nearer end of it, and 0 for NaN.
constexpr int FloatToInt(double value) {
    if (!(value == value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace ai
