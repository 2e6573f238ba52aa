/*
 * Checks text measuring, line wrapping, and the labels and textures whose sizes come from it.
 * Widths follow a fixed rule, not real glyphs: an ASCII character is half the font size wide and
 * other characters the full size, while a line is 1.2 times the font size high. Expected values
 * can thus be worked out by hand, whatever font name is given. The bitmap font test writes small
 * font files first, because its labels read their size and line height from them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Label.h"
#include "engine/LabelBMFont.h"
#include "engine/Sprite.h"
#include "engine/TextMetrics.h"
#include "engine/Texture2D.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolders.h"

namespace {

class TextTest : public EngineTest {};

TEST_F(TextTest, CharacterWidthsAndLineHeightFollowTheFixedRule) {
    struct Case {
        std::string text;
        float size;
        float width;
        float height;
    } cases[] = {
        {"abc", 24, 36, 28.8f},                   // ASCII: 0.5 x size each
        {"\xe4\xbd\xa0\xe5\xa5\xbd", 20, 40, 24},  // two CJK characters: 1.0 x size each
        {"a\xe4\xbd\xa0", 10, 15, 12},            // mixed
        {"ab\ncdef", 10, 20, 24},                 // the widest line, two lines
        {"a\n\nb", 10, 5, 36},                    // an empty line still counts
        {"", 24, 0, 0},                           // no line at all
        {"x\xff", 10, 15, 12},                    // an invalid byte counts as a wide character
    };
    for (const Case& c : cases) {
        // Without a wrap width just the newlines break the text. For "ab\ncdef" at size 10 the
        // wider line gives 4 x 5 = 20, and two lines of 12 give 24.
        eng::TextLayout layout = eng::TextMetrics::layout(c.text, c.size);
        EXPECT_FLOAT_EQ(layout.size.width, c.width) << c.text;
        EXPECT_FLOAT_EQ(layout.size.height, c.height) << c.text;
    }
}

TEST_F(TextTest, WrappingMovesWholeWordsAndCutsOnlyOverlongOnes) {
    // The CJK case has no spaces: its characters are 10 wide, so a width of 25 takes two of them,
    // and the line may break between any two such characters.
    struct Case {
        std::string text;
        float wrap;
        std::vector<std::string> lines;
    } cases[] = {
        // Size 10: an ASCII character is 5 wide.
        {"aaa bbb ccc", 30, {"aaa", "bbb", "ccc"}},        // "aaa bbb" would be 35
        {"aa bb cc", 40, {"aa bb cc"}},                    // exactly 40 still fits
        {"abcdefghij", 20, {"abcd", "efgh", "ij"}},        // one word wider than the line
        {"\xe4\xbd\xa0\xe5\xa5\xbd\xe5\x90\x97", 25, {"\xe4\xbd\xa0\xe5\xa5\xbd", "\xe5\x90\x97"}},
        {"a    b", 10, {"a", "b"}},                        // spaces at a wrap are dropped
    };
    for (const Case& c : cases) {
        eng::TextLayout layout = eng::TextMetrics::layout(c.text, 10, c.wrap);
        EXPECT_EQ(layout.lines, c.lines) << c.text;
        // No line may be wider than the limit; the small margin allows for float rounding.
        for (float w : layout.lineWidths) EXPECT_LE(w, c.wrap + 1e-3f) << c.text;
    }
}

TEST_F(TextTest, ALabelIsAsLargeAsItsTextUnlessDimensionsSayOtherwise) {
    eng::Label* label = eng::Label::create("Hello", "Marker Felt", 24);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 60.0f);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 28.8f);
    EXPECT_EQ(label->getAnchorPoint(), eng::Point(0.5f, 0.5f));
    // A new text or font size is measured at once: two characters of 12 make 24, and below, size
    // 45 gives 45 x 1.2 = 54.
    label->setString("Hi");
    EXPECT_FLOAT_EQ(label->getContentSize().width, 24.0f);
    label->setFontSize(45);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 54.0f);
    // A width wraps and fixes the width; a height fixes the height.
    eng::Label* boxed = eng::Label::create("one two three four", "Arial", 10, eng::Size(40, 0),
                                           eng::TextHAlignment::Center);
    // "one two" is 35 wide and fits into 40, but "three four" would be 50, so those words are
    // split.
    EXPECT_EQ(boxed->getLineCount(), 3u);  // "one two", "three", "four"
    // The width is the fixed 40, not the widest line's 35. A height of 0 leaves it to the text: 3
    // x 12 = 36.
    EXPECT_EQ(boxed->getContentSize(), eng::Size(40, 36));
    EXPECT_FLOAT_EQ(boxed->getLineOrigin(1).x, (40.0f - 25.0f) / 2.0f);
    boxed->setDimensions(eng::Size(450, 160));
    EXPECT_EQ(boxed->getContentSize(), eng::Size(450, 160));
    // The whole text is 18 x 5 = 90 wide, so it fits on one line again after the change of width.
    EXPECT_EQ(boxed->getLineCount(), 1u);
    eng::Label* empty = eng::Label::create();
    EXPECT_EQ(empty->getContentSize(), eng::Size(0, 0));
}

TEST_F(TextTest, RenderingAStringGivesATextureOfItsMeasuredSize) {
    eng::Texture2D* t = eng::Texture2D::createWithString("ab\xe4\xbd\xa0", "Thonburi", 18);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 36);   // 9 + 9 + 18
    EXPECT_EQ(t->getPixelsHigh(), 22);   // 21.6 rounded up
    EXPECT_EQ(t->getText(), "ab\xe4\xbd\xa0");
    eng::Texture2D* boxed = eng::Texture2D::createWithString("a", "Thonburi", 18, eng::Size(100, 50),
                                                             eng::TextHAlignment::Left, eng::TextVAlignment::Top);
    // The given dimensions win over the measured size, which would be 9 wide for a single "a" at
    // size 18.
    EXPECT_EQ(boxed->getPixelsWide(), 100);
    EXPECT_EQ(boxed->getPixelsHigh(), 50);
}

TEST_F(TextTest, ABitmapFontLabelHasOneSpritePerLetter) {
    eng::testing::TempFolders folders;
    folders.writeResource("fonts/num.fnt", "info face=\"num\" size=20 bold=0\ncommon lineHeight=24 base=20\n");
    // This file has neither a font size nor a line height, so no label can be made from it.
    folders.writeResource("fonts/bad.fnt", "page id=0 file=\"x.png\"\n");
    eng::testing::LogCapture log;
    EXPECT_EQ(eng::LabelBMFont::create("1", "fonts/none.fnt"), nullptr);
    EXPECT_EQ(eng::LabelBMFont::create("1", "fonts/bad.fnt"), nullptr);
    // One message for the file that does not exist and one for the file without the needed values.
    EXPECT_EQ(log.lines().size(), 2u);
    // The literal is split before the b because a hex escape takes in every hex digit that
    // follows; "\xa0b" would be read as a single escape.
    eng::LabelBMFont* label = eng::LabelBMFont::create("a\xe4\xbd\xa0" "b", "fonts/num.fnt");
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getFontSize(), 20.0f);
    // Letters are counted as characters, not bytes: the text has five bytes but three letters.
    ASSERT_EQ(label->getChildrenCount(), 3u);
    // Widths of 10 + 20 + 10 at font size 20; the height of 24 is the file's lineHeight.
    EXPECT_EQ(label->getContentSize(), eng::Size(40, 24));
    // A letter's tag is its place in the text, starting at 0, so tag 1 is the wide character.
    eng::Node* wide = label->getChildByTag(1);
    ASSERT_NE(dynamic_cast<eng::Sprite*>(wide), nullptr);
    EXPECT_EQ(wide->getContentSize(), eng::Size(20, 24));
    EXPECT_FLOAT_EQ(wide->getPositionX(), 10 + 10);  // after "a" (10 wide), centred on its 20
    // A shorter text leaves no sprites of the old one behind.
    label->setString("12");
    EXPECT_EQ(label->getChildrenCount(), 2u);
    label->setColor(eng::Color3B(1, 2, 3));
    // The label hands its colour on to its letter sprites.
    EXPECT_EQ(static_cast<eng::Sprite*>(label->getChildByTag(0))->getColor(), eng::Color3B(1, 2, 3));
}

}  // namespace
