/*
 * Pins down how the text helpers treat awkward input: empty text, trailing separators, stray
 * letters and numbers out of range. The tests run tables of cases and trace the text, so a failure
 * names its input. Outputs are often filled with a stale value first, which shows whether a helper
 * replaces it or, in the checked reader, leaves it alone on failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/table/StringParsing.h"

namespace {

// There is always one piece more than there are separators, so empty text still gives one empty
// piece.
TEST(StringParsingTest, SplitStringKeepsEveryPiece) {
    struct Case {
        std::string text;
        char separator;
        std::vector<std::string> pieces;
    };
    const std::vector<Case> cases = {
        {"", ',', {""}},
        {"a", ',', {"a"}},
        {"a,", ',', {"a", ""}},
        {",a", ',', {"", "a"}},
        {"a,b,,c", ',', {"a", "b", "", "c"}},
        {"1|2|", '|', {"1", "2", ""}},
        {"a;b,c;", ';', {"a", "b,c", ""}},
        {"\xe6\x98\x9f|\xe7\x81\xab", '|', {"\xe6\x98\x9f", "\xe7\x81\xab"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> out = {"old"};
        SplitString(c.text, c.separator, &out);
        EXPECT_EQ(out, c.pieces);
        // The vector still holds the previous result, so a version that appended would give every
        // piece twice.
        StringToStringVec(c.text, c.separator, &out);
        EXPECT_EQ(out, c.pieces);
    }
}

TEST(StringParsingTest, StringToIntVecGivesZeroForEmptyPieces) {
    struct Case {
        std::string text;
        char separator;
        std::vector<int> values;
    };
    // Reading stops at the first character that doesn't fit, so "4abc" gives 4 and "x" gives 0.
    // Values too large for an int are held at its limits.
    const std::vector<Case> cases = {
        {"", '|', {0}},
        {"1|2|", '|', {1, 2, 0}},
        {"101,2,102,3", ',', {101, 2, 102, 3}},
        {" 7,x,-3,4abc", ',', {7, 0, -3, 4}},
        {"99999999999,-99999999999", ',', {2147483647, -2147483647 - 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<int> out = {42};
        StringToIntVec(c.text, c.separator, out);
        EXPECT_EQ(out, c.values);
        std::vector<int> viaPointer = {42};
        StringToIntVec(c.text, c.separator, &viaPointer);
        EXPECT_EQ(viaPointer, c.values);
    }
}

TEST(StringParsingTest, NumberConverters) {
    struct Case {
        std::string text;
        int asInt;
        float asFloat;
    };
    // The two converters read the same text differently: "1e3" is 1 as an int, which stops at the
    // letter, but 1000 as a float.
    const std::vector<Case> cases = {
        {"", 0, 0.0f},         {"12", 12, 12.0f},   {"-4.5", -4, -4.5f}, {"  8px", 8, 8.0f},
        {"abc", 0, 0.0f},      {"1e3", 1, 1000.0f}, {"+3", 3, 3.0f},     {"0x10", 0, 16.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringToInt(c.text), c.asInt);
        EXPECT_FLOAT_EQ(StringToFloat(c.text), c.asFloat);
    }
    EXPECT_TRUE(std::isinf(StringToFloat("1e300")));
    std::vector<float> floats;
    StringToFloatVec("1.5|x|-2", '|', &floats);
    EXPECT_EQ(floats, (std::vector<float>{1.5f, 0.0f, -2.0f}));
}

TEST(StringParsingTest, TheCheckedReaderTakesOnlyWholeNumbersThatFit) {
    struct Case {
        std::string text;
        bool ok;
        int value;  // when ok
    };
    // Blanks around the number and leading zeros are accepted, but anything else left over rejects
    // the whole text.
    const std::vector<Case> cases = {
        {"0", true, 0},
        {"12", true, 12},
        {" -7 ", true, -7},
        {"+3", true, 3},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"00000000000000000000042", true, 42},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999", false, 0},  // wraps to 1215752191 in a 32-bit reader
        {"99999999999999999999999999", false, 0},
        {"", false, 0},
        {"  ", false, 0},
        {"-", false, 0},
        {"abc", false, 0},
        {"12abc", false, 0},
        {"1.5", false, 0},
        {"0x10", false, 0},
        {"1 2", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int out = 555;
        EXPECT_EQ(StringToIntChecked(c.text, out), c.ok);
        // 555 is no case's value, so finding it after a refusal proves that the output was not
        // touched.
        EXPECT_EQ(out, c.ok ? c.value : 555);
    }
}

TEST(StringParsingTest, StringToPoint) {
    struct Case {
        std::string text;
        float x;
        float y;
    };
    // The point starts at (9, 9), so "7" giving (7, 0) shows that a missing second number is set
    // to 0. A third number is ignored.
    const std::vector<Case> cases = {{"", 0, 0}, {"3.5|-2", 3.5f, -2}, {"7", 7, 0}, {"1|2|3", 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        eng::Point p(9, 9);
        StringToPoint(c.text, p);
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, c.y);
    }
}

}  // namespace
