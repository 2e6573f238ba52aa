/*
 * Turns list text into vectors, numbers and points. The vector readers cut the text with
 * SplitString and then convert it piece by piece, and StringToPoint takes its coordinates from
 * StringToFloatVec. StringToInt and StringToFloat always give some value, while StringToIntChecked
 * reports text it cannot read exactly. No state is kept between calls.
 */
#include "core/table/StringParsing.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

void SplitString(const std::string& text, char separator, std::vector<std::string>* out) {
    if (!out) return;
    out->clear();
    size_t start = 0;
    for (;;) {
        size_t pos = text.find(separator, start);
        if (pos == std::string::npos) {
            // After a trailing separator `start` equals text.size(), still a valid position, so
            // "a," ends with an empty piece.
            out->emplace_back(text, start);
            return;
        }
        out->emplace_back(text, start, pos - start);
        start = pos + 1;
    }
}

void StringToStringVec(const std::string& text, char separator, std::vector<std::string>* out) {
    SplitString(text, separator, out);
}

void StringToIntVec(const std::string& text, char separator, std::vector<int>& out) {
    std::vector<std::string> pieces;
    SplitString(text, separator, &pieces);
    out.clear();
    out.reserve(pieces.size());
    for (const std::string& piece : pieces) out.push_back(StringToInt(piece));
}

void StringToIntVec(const std::string& text, char separator, std::vector<int>* out) {
    if (out) StringToIntVec(text, separator, *out);
}

void StringToFloatVec(const std::string& text, char separator, std::vector<float>* out) {
    if (!out) return;
    std::vector<std::string> pieces;
    SplitString(text, separator, &pieces);
    out->clear();
    out->reserve(pieces.size());
    for (const std::string& piece : pieces) out->push_back(StringToFloat(piece));
}

int StringToInt(const std::string& text) {
    long value = std::strtol(text.c_str(), nullptr, 10);
    // These tests matter where long is wider than int; elsewhere strtol itself has already clamped
    // the value.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

bool StringToIntChecked(const std::string& text, int& out) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    size_t i = 0;
    size_t end = text.size();
    while (i < end && blank(text[i])) ++i;
    while (end > i && blank(text[end - 1])) --end;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Reached after the sign is consumed, so "-" alone fails just as blank text does.
    if (i == end) return false;
    long long value = 0;
    for (; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
        // The limit is one past INT_MAX so that INT_MIN gets through: "-2147483648" reaches
        // 2147483648 here and is negated below, while the same digits without the sign fail the
        // range test after the loop.
        if (value > 1LL + INT_MAX) return false;  // past any int; stops before long long could overflow
    }
    if (negative) value = -value;
    if (value > INT_MAX || value < INT_MIN) return false;
    out = static_cast<int>(value);
    return true;
}

float StringToFloat(const std::string& text) {
    double value = std::strtod(text.c_str(), nullptr);
    if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
    // Casting a finite double beyond the float range is undefined, so it is replaced before the
    // cast.
    if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (value < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

void StringToPoint(const std::string& text, eng::Point& out) {
    out = eng::Point(0.0f, 0.0f);
    if (text.empty()) return;
    std::vector<float> values;
    StringToFloatVec(text, '|', &values);
    // "|5" gives (0, 5), its empty first piece reading as 0; values after the second are ignored.
    out.x = values.empty() ? 0.0f : values[0];
    out.y = values.size() > 1 ? values[1] : 0.0f;
}
