/*
 * Checks text helpers: trimming, substrings, path splitting, number parsing, stepping through
 * UTF-8 and splitting at separators. Many cases fix what happens at the edges, such as empty text,
 * a count past the end, a missing dot or a number out of range.
 */
#include <gtest/gtest.h>

#include <climits>

#include "base/utils/StringTool.h"

namespace {

const std::string kZhong = "\xE4\xB8\xAD";  // a three-byte character
const std::string kWen = "\xE6\x96\x87";
const std::string kFour = "\xF0\x9F\x98\x80";  // a four-byte character

TEST(StringToolTest, TrimAndSubstrings) {
    // The second argument is one character or a set of them, trimmed in any order; text made up
    // only of them becomes empty.
    EXPECT_EQ(StringTool::TrimLeft("xxx", 'x'), "");
    EXPECT_EQ(StringTool::TrimLeft("xxab", 'x'), "ab");
    EXPECT_EQ(StringTool::TrimLeft(" \tab ", " \t"), "ab ");
    EXPECT_EQ(StringTool::TrimRight("abyy", 'y'), "ab");
    EXPECT_EQ(StringTool::TrimRight(" ab \r\n", " \r\n"), " ab");
    EXPECT_EQ(StringTool::TrimRight("yy", 'y'), "");
    EXPECT_EQ(StringTool::LeftSubString("abc", 2), "ab");
    EXPECT_EQ(StringTool::LeftSubString("abc", 5), "abc");
    EXPECT_EQ(StringTool::RightSubString("abc", 5), "abc");
    EXPECT_EQ(StringTool::RightSubString("abc", 2), "bc");
    EXPECT_EQ(StringTool::MidSubString("abc", 1), "bc");
    EXPECT_EQ(StringTool::MidSubString("abc", 3), "");
    EXPECT_EQ(StringTool::MidSubString("abc", 9), "");
    EXPECT_EQ(StringTool::MidSubString("abcdef", 2, 2), "cd");
    EXPECT_EQ(StringTool::MidSubString("abcdef", 4, 9), "ef");
}

TEST(StringToolTest, CopyToBuffer) {
    size_t size = 0;
    EXPECT_EQ(StringTool::CopyToBuffer("", &size), nullptr);
    char* copy = StringTool::CopyToBuffer("abc", &size);
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, "abc");
    // The size counts the terminator, 3 + 1. The caller frees the buffer with delete[].
    EXPECT_EQ(size, 4u);
    delete[] copy;
}

TEST(StringToolTest, Paths) {
    std::string p = "a\\b\\c.png";
    // The path is rewritten in place and the result is the index just after the dot: in a/b/c.png
    // the dot is at 5, so 6. Without a dot it is -1, and the text is treated as a folder and given
    // a final slash.
    EXPECT_EQ(StringTool::NormalizePath(p), 6);
    EXPECT_EQ(p, "a/b/c.png");
    std::string folder = "a\\b";
    EXPECT_EQ(StringTool::NormalizePath(folder), -1);
    EXPECT_EQ(folder, "a/b/");

    std::string name, ext = "kept";
    StringTool::SplitFile("readme", name, ext);
    EXPECT_EQ(name, "readme");
    // With no dot, ext is left as it was, so a caller reusing the variable keeps the old value.
    EXPECT_EQ(ext, "kept");
    StringTool::SplitFile("a.b.txt", name, ext);
    EXPECT_EQ(name, "a.b");
    EXPECT_EQ(ext, "txt");

    std::string dir, file;
    StringTool::SplitPath("img\\ui\\icon.png", dir, file);
    EXPECT_EQ(dir, "img/ui/");
    EXPECT_EQ(file, "icon.png");
    dir.clear();
    StringTool::SplitPath("icon.png", dir, file);
    EXPECT_EQ(dir, "");
    EXPECT_EQ(file, "icon.png");
    StringTool::SplitPath("img/ui", dir, file);  // no ".": normalised to "img/ui/"
    EXPECT_EQ(dir, "img/ui/");
    EXPECT_EQ(file, "img/ui");

    std::string n2, e2;
    StringTool::SplitPath("data/xml/pet.xml", dir, n2, e2);
    EXPECT_EQ(dir, "data/xml/");
    EXPECT_EQ(n2, "pet");
    EXPECT_EQ(e2, "xml");
}

TEST(StringToolTest, Numbers) {
    EXPECT_EQ(StringTool::ToInt32("42abc"), 42);
    EXPECT_EQ(StringTool::ToInt32("-7"), -7);
    EXPECT_EQ(StringTool::ToInt32("abc"), 0);
    EXPECT_EQ(StringTool::ToInt32("99999999999"), INT_MAX);  // the nearest end, not a wrapped value
    EXPECT_EQ(StringTool::ToInt32("-99999999999"), INT_MIN);
    EXPECT_FLOAT_EQ(StringTool::ToFloat("0.5x"), 0.5f);
    EXPECT_FLOAT_EQ(StringTool::ToFloat(""), 0.0f);
}

TEST(StringToolTest, ParseInt32ReadsDataFileIntegersWithinThirtyTwoBits) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Blanks and one sign may lead, and text after the digits is ignored. Hex covers the full
    // 32-bit pattern, so 0xFFFFFFFF is -1, but its prefix is not recognised after a sign: -0x10
    // reads the 0 and stops at the x.
    const Case cases[] = {
        {"0", true, 0},          {" \t 42 ", true, 42},     {"-17", true, -17},
        {"+8", true, 8},         {"12abc", true, 12},        {"2147483647", true, INT_MAX},
        {"-2147483648", true, INT_MIN}, {"0x1F", true, 31},  {"0xFFFFFFFF", true, -1},
        {"0x", true, 0},         {"-0x10", true, 0},         {"2147483648", false, 0},
        {"-2147483649", false, 0}, {"99999999999", false, 0}, {"0x100000000", false, 0},
        {"", false, 0},          {"-", false, 0},            {"abc", false, 0},
        {"- 5", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // -999 is no case's answer, so finding it afterwards shows that a failed parse leaves the
        // output untouched.
        int value = -999;
        EXPECT_EQ(StringTool::ParseInt32(c.text, value), c.ok);
        EXPECT_EQ(value, c.ok ? c.value : -999);
    }
    int value = 5;
    EXPECT_FALSE(StringTool::ParseInt32(nullptr, value));
    EXPECT_EQ(value, 5);
}

TEST(StringToolTest, Utf8CountingAndSplitting) {
    std::string text = kZhong + kWen + "ab";
    EXPECT_EQ(StringTool::Get_strlen_utf8_c(text), 4);
    auto chars = StringTool::Get_SingleStr_ForStrs(text);
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[0], kZhong);
    EXPECT_EQ(chars[1], kWen);
    EXPECT_EQ(chars[2], "a");
    EXPECT_EQ(chars[3], "b");

    auto four = StringTool::Get_SingleStr_ForStrs(kFour + "x");
    ASSERT_EQ(four.size(), 2u);
    EXPECT_EQ(four[0], kFour);

    auto cut = StringTool::Get_SingleStr_ForStrs("a" + kZhong.substr(0, 2));  // cut short at the end
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[1], kZhong.substr(0, 2));

    // The literal is in two parts because \x80a would be read as one hex escape.
    auto stray = StringTool::Get_SingleStr_ForStrs("\x80" "a");  // a stray continuation byte counts as one
    EXPECT_EQ(stray.size(), 2u);

    std::set<std::string> set;
    EXPECT_EQ(utf8_to_charset(kZhong + kZhong + "a", set), 2u);
}

TEST(StringToolTest, CharPosWithCount) {
    // The bytes are a at 0, the three-byte character at 1 to 3 and b at 4, length 5. The call
    // steps from the given index to the next character; a start at the length gives -1.
    std::string text = "a" + kZhong + "b";
    EXPECT_EQ(StringTool::GetCharPosWithCount("", 0, 'a'), -1);
    EXPECT_EQ(StringTool::GetCharPosWithCount(text, 5, 'a'), -1);
    EXPECT_EQ(StringTool::GetCharPosWithCount(text, 0, 'a'), 1);   // the byte is ch
    EXPECT_EQ(StringTool::GetCharPosWithCount(text, 0, 'z'), 1);   // after the ASCII character
    EXPECT_EQ(StringTool::GetCharPosWithCount(text, 1, 'z'), 4);   // after the three-byte character
    EXPECT_EQ(StringTool::GetCharPosWithCount(text, 4, 'z'), 5);   // end of the text
    // The step ends early at index 2, where the byte equals ch, instead of going on to 4.
    EXPECT_EQ(StringTool::GetCharPosWithCount(text, 1, '\xB8'), 2); // a continuation byte equal to ch
}

TEST(StringToolTest, SplitString) {
    // Empty pieces are kept at the start and in the middle but not at the end; empty text gives no
    // pieces, and the separator is matched as a whole string.
    struct Case {
        std::string text, sep;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a,b,,c", ",", {"a", "b", "", "c"}},
        {"a,b,", ",", {"a", "b"}},
        {"", ",", {}},
        {"abc", ",", {"abc"}},
        {",a", ",", {"", "a"}},
        {"1;2;3", ";", {"1", "2", "3"}},
        {"x||y", "||", {"x", "y"}},
    };
    for (const auto& c : cases) {
        // The old element shows that the output is replaced, not added to.
        std::vector<std::string> out = {"stale"};
        StringTool::SplitString(c.text, c.sep, out);
        EXPECT_EQ(out, c.pieces) << c.text;
    }
}

}  // namespace
