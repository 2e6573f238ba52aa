// The rich-text label: its markup, layout, wrapping, link taps and the
// character texture cache. Sizes follow the engine's text rule: an ASCII
// character is 0.5 x the size wide, any other 1.0 x; a rendered character is
// ceil(1.2 x size) high.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/Array.h"
#include "engine/Bool.h"
#include "engine/Integer.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/Texture2D.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TouchInjector.h"
#include "ui/LiteralTextureCache.h"
#include "ui/RichTextControl.h"
#include "ui/RichTextMarkupParser.h"

namespace {

const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kRed(255, 0, 0);
const eng::Color3B kGreen(0, 255, 0);
const eng::Color3B kBlue(0, 0, 255);

// The characters the label shows, in placement order (spacers as "_").
std::string shownText(RichTextControl* label) {
    std::string out;
    for (const RichTextControlLineInfo& line : label->GetLines()) {
        for (eng::Node* node : line.nodes) {
            auto* sprite = dynamic_cast<eng::Sprite*>(node);
            out += sprite && sprite->getTexture() ? sprite->getTexture()->getText() : "_";
        }
    }
    return out;
}

std::vector<eng::Sprite*> sprites(RichTextControl* label) {
    std::vector<eng::Sprite*> out;
    for (const RichTextControlLineInfo& line : label->GetLines()) {
        for (eng::Node* node : line.nodes) {
            if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) out.push_back(sprite);
        }
    }
    return out;
}

// The bars under a node: 2 underline, 4 strike-through; plus 1 for italic.
int styleOf(eng::Node* node) {
    int style = node->getSkewX() == 15.0f ? RICH_TEXT_STYLE_ITALIC : 0;
    for (eng::Ref* child : *node->getChildren()) {
        auto* bar = dynamic_cast<eng::LayerColor*>(child);
        if (!bar) continue;
        style |= bar->getPositionY() == 0.0f ? RICH_TEXT_STYLE_UNDERLINE : RICH_TEXT_STYLE_STRIKE_THROUGH;
    }
    return style;
}

class RichTextTest : public UiTest {
protected:
    RichTextControl* label(float width = 400.0f, float height = 200.0f) {
        RichTextControl* l = RichTextControl::create(eng::Size(width, height));
        scene->addChild(l);
        return l;
    }
    // The texture of that character as the cache renders it.
    static eng::Texture2D* textureOf(const std::string& character, const std::string& font, int size) {
        return LiteralTextureCache::SharedLiteralTextureCache()->AddString(character, font, static_cast<float>(size));
    }
};

TEST_F(RichTextTest, PlainTextGivesTheDefaultMarkup) {
    RichTextControl* l = label();
    l->setString("abc");
    EXPECT_EQ(l->getString(), "<t|c:ffffff|s:32|f:Thonburi|t:0|abc>");
    ASSERT_EQ(l->GetLinesCount(), 1u);
    std::vector<eng::Sprite*> shown = sprites(l);
    ASSERT_EQ(shown.size(), 3u);
    const char* letters[] = {"a", "b", "c"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(shown[i]->getTexture(), textureOf(letters[i], "Thonburi", 32)) << i;
        EXPECT_EQ(shown[i]->getColor(), kWhite);
        EXPECT_EQ(styleOf(shown[i]), 0);
    }
    // A plain run between sections is wrapped the same way.
    l->setString("x<t|ff0000|y>z");
    EXPECT_EQ(l->getString(),
              "<t|c:ffffff|s:32|f:Thonburi|t:0|x><t|ff0000|y><t|c:ffffff|s:32|f:Thonburi|t:0|z>");
    EXPECT_EQ(shownText(l), "xyz");
}

struct MarkupCase {
    const char* markup;
    const char* shown;
    eng::Color3B color;
    const char* font;
    int size;
    int style;
};

TEST_F(RichTextTest, TheMarkupGrammar) {
    const MarkupCase cases[] = {
        // positional attributes: colour, size, font, style
        {"<t|ff0000|40|Arial|IU|Hi>", "Hi", kRed, "Arial", 40, RICH_TEXT_STYLE_ITALIC | RICH_TEXT_STYLE_UNDERLINE},
        // named ones, in any order and either case
        {"<t|t:ui|s:40|c:ff0000|f:Arial|Hi>", "Hi", kRed, "Arial", 40,
         RICH_TEXT_STYLE_ITALIC | RICH_TEXT_STYLE_UNDERLINE},
        {"<t|C:00FF00|S:30|F:Courier|T:d|Go>", "Go", kGreen, "Courier", 30, RICH_TEXT_STYLE_STRIKE_THROUGH},
        // both kinds mixed; fields past the fourth position are ignored
        {"<t|00ff00|s:30|Courier|D|extra|Go>", "Go", kGreen, "Courier", 30, RICH_TEXT_STYLE_STRIKE_THROUGH},
        // a short colour is left-padded: ff is blue
        {"<t|ff|Hi>", "Hi", kBlue, "", 22, 0},
        // a text section without attributes takes the label's font, size 22, white
        {"<t|Hi>", "Hi", kWhite, "", 22, 0},
        // an empty field is a field: the colour is empty, the size 30
        {"<t||30|Hi>", "Hi", kWhite, "", 30, 0},
        // the largest size a run takes
        {"<t|s:512|Hi>", "Hi", kWhite, "", 512, 0},
        // a named field of another letter is a positional one (a colour here, which it is not)
        {"<t|q:zz|Hi>", "Hi", kWhite, "", 22, 0},
        // the style as the writers give it (a number) reads as plain
        {"<t|c:ff0000|s:40|f:Arial|t:0|Hi>", "Hi", kRed, "Arial", 40, 0},
        // an unknown type is plain text at the label's size 22, brackets removed
        {"<x|abc>", "x|abc", kWhite, "", 22, 0},
        {"<hello>", "hello", kWhite, "", 22, 0},
        // the link of a link section is its first field, never an attribute
        {"<a|ff0000|c:00ff00|Tap>", "Tap", kGreen, "", 22, 0},
    };
    RichTextControl* l = label();
    for (const MarkupCase& c : cases) {
        eng::testing::LogCapture log;
        l->setString(c.markup);
        EXPECT_EQ(shownText(l), c.shown) << c.markup;
        for (eng::Sprite* sprite : sprites(l)) {
            EXPECT_EQ(sprite->getTexture(), textureOf(sprite->getTexture()->getText(), c.font, c.size)) << c.markup;
            EXPECT_EQ(sprite->getColor(), c.color) << c.markup;
            EXPECT_EQ(styleOf(sprite), c.style) << c.markup;
        }
    }
}

TEST_F(RichTextTest, LinksImagesAndAnimations) {
    eng::testing::writePng(folders, "img/x.png", 40, 20);
    RichTextControl* l = label();
    l->setString("<a|go|c:00ff00|Tap>");
    ASSERT_EQ(l->GetLines()[0].links.size(), 3u);
    for (const auto& link : l->GetLines()[0].links) EXPECT_EQ(link.second, "go");

    l->setString("<i|img/x.png><i|go|img/x.png><i|img/missing.png>b");
    ASSERT_EQ(l->GetLines()[0].nodes.size(), 3u);  // the missing image adds nothing
    EXPECT_EQ(l->GetLines()[0].nodes[0]->getContentSize(), eng::Size(40, 20));
    ASSERT_EQ(l->GetLines()[0].links.size(), 2u);  // the linked image, and "b" of the plain run
    EXPECT_EQ(l->GetLines()[0].links[0].first, l->GetLines()[0].nodes[1]);
    EXPECT_EQ(l->GetLines()[0].links[0].second, "go");

    eng::Animation* spin = eng::Animation::create();
    spin->addSpriteFrameWithFileName("img/x.png");
    spin->setDelayPerUnit(0.1f);
    eng::AnimationCache::getInstance()->addAnimation(spin, "spin");
    l->setString("<f|spin><f|go|spin><f|nothing>");
    ASSERT_EQ(l->GetLines()[0].nodes.size(), 2u);
    EXPECT_EQ(l->GetLines()[0].nodes[0]->numberOfRunningActions(), 1u);  // runs for ever
    ASSERT_EQ(l->GetLines()[0].links.size(), 1u);
    EXPECT_EQ(l->GetLines()[0].links[0].second, "go");
}

TEST_F(RichTextTest, TheWritersAndTheReaderAgree) {
    EXPECT_EQ(RichTextMarkupParser::CreateFormatTextString("Hi", 0x00ff00, 30, "Arial", 0)->getString(),
              "<t|c:ff00|s:30|f:Arial|t:0|Hi>");
    EXPECT_EQ(RichTextMarkupParser::CreateFormatHyperLinkString("Tap", "go", 0xff0000, 24, "Arial", 0)->getString(),
              "<a|go|c:ff0000|s:24|f:Arial|t:0|Tap>");
    EXPECT_EQ(RichTextMarkupParser::CreateFormatImageString("img/x.png", "go")->getString(), "<i|go|img/x.png>");
    EXPECT_EQ(RichTextMarkupParser::CreateFormatImageString("img/x.png", nullptr)->getString(), "<i|img/x.png>");
    EXPECT_EQ(RichTextMarkupParser::CreateFormatAnimationString("spin", "go")->getString(), "<f|go|spin>");
    EXPECT_EQ(RichTextMarkupParser::CreateFormatAnimationString("spin", nullptr)->getString(), "<f|spin>");

    RichTextControl* l = label();
    l->setString(RichTextMarkupParser::CreateFormatHyperLinkString("Tap", "go", 0xff, 30, "Arial", 0)->getString());
    for (eng::Sprite* sprite : sprites(l)) {
        EXPECT_EQ(sprite->getColor(), kBlue);
        EXPECT_EQ(sprite->getTexture(), textureOf(sprite->getTexture()->getText(), "Arial", 30));
    }
    EXPECT_EQ(l->GetLines()[0].links[0].second, "go");
}

TEST_F(RichTextTest, LinesWrapAtTheLabelWidth) {
    // Width 100, characters 30 wide (ASCII at 60, or CJK at 30): the fourth starts the second line.
    for (const char* markup : {"<t|s:60|abcde>", "<t|s:30|一二三四五>"}) {
        RichTextControl* l = label(100, 200);
        l->setString(markup);
        ASSERT_EQ(l->GetLinesCount(), 2u) << markup;
        const auto& first = l->GetLines()[0];
        const auto& second = l->GetLines()[1];
        ASSERT_EQ(first.nodes.size(), 3u);
        ASSERT_EQ(second.nodes.size(), 2u);
        const float h = first.height;
        EXPECT_EQ(first.origin, eng::Point(0, 200)) << markup;
        EXPECT_EQ(second.origin, eng::Point(0, 200 - h)) << markup;  // line spacing 0
        EXPECT_EQ(first.width, 90.0f);
        EXPECT_EQ(first.nodes[0]->getPosition(), eng::Point(15, 200 - h / 2)) << markup;
        EXPECT_EQ(first.nodes[2]->getPosition(), eng::Point(75, 200 - h / 2)) << markup;
        EXPECT_EQ(second.nodes[0]->getPosition(), eng::Point(15, 200 - h - h / 2)) << markup;
        EXPECT_EQ(second.nodes[1]->getPosition(), eng::Point(45, 200 - h - h / 2)) << markup;
    }
    // Without a width nothing wraps; a node wider than the label stands alone on its line.
    RichTextControl* unbounded = label(0, 50);
    unbounded->setString("<t|s:60|abcdefgh>");
    EXPECT_EQ(unbounded->GetLinesCount(), 1u);
    RichTextControl* narrow = label(20, 50);
    narrow->setString("<t|s:60|ab>");
    ASSERT_EQ(narrow->GetLinesCount(), 2u);
    EXPECT_EQ(narrow->GetLines()[0].nodes.size(), 1u);
}

TEST_F(RichTextTest, TabsLineFeedsAndTallerNodes) {
    RichTextControl* l = label(400, 100);
    l->setString("<t|a\tb>");  // 22 points: "a" is 11 wide and 27 high, the spacer 4 x 22 wide
    const auto& line = l->GetLines()[0];
    ASSERT_EQ(line.nodes.size(), 3u);
    EXPECT_EQ(line.nodes[1]->getContentSize(), eng::Size(88, 22));
    EXPECT_EQ(line.nodes[0]->getPositionX(), 5.5f);
    EXPECT_EQ(line.nodes[1]->getPositionX(), 11.0f + 44.0f);
    EXPECT_EQ(line.nodes[2]->getPositionX(), 11.0f + 88.0f + 5.5f);
    EXPECT_EQ(line.nodes[1]->getPositionY(), 100.0f - 27.0f + 11.0f);  // bottom edges on the line's bottom

    // A spacer that does not fit is narrowed to the room left.
    RichTextControl* narrow = label(50, 100);
    narrow->setString("<t|a\t>");
    EXPECT_EQ(narrow->GetLines()[0].nodes[1]->getContentSize().width, 50.0f - 11.0f);

    l->setString("<t|ab\ncd>");
    ASSERT_EQ(l->GetLinesCount(), 2u);
    EXPECT_EQ(l->GetLines()[1].origin.y, 100.0f - 27.0f);
    EXPECT_EQ(l->GetLines()[1].nodes[0]->getPosition(), eng::Point(5.5f, 100.0f - 27.0f - 13.5f));

    // A taller node makes the line taller and moves the nodes already on it down.
    l->setString("<t|a><t|s:60|B>");
    const auto& mixed = l->GetLines()[0];
    EXPECT_EQ(mixed.height, 72.0f);
    EXPECT_EQ(mixed.nodes[0]->getPositionY(), 100.0f - 72.0f + 13.5f);
    EXPECT_EQ(mixed.nodes[1]->getPosition(), eng::Point(11.0f + 15.0f, 100.0f - 36.0f));
}

struct AlignCase {
    eng::TextHAlignment h;
    eng::TextVAlignment v;
    eng::Point small;  // the 22-point "a"
    eng::Point tall;   // the 60-point "B"
};

TEST_F(RichTextTest, LinesAlignInTheLabelAndWithinTheLine) {
    // A line of "a" (11 x 27) and "B" (30 x 72) in a label 100 wide, top at 100.
    const AlignCase cases[] = {
        {eng::TextHAlignment::Center, eng::TextVAlignment::Bottom, {29.5f + 5.5f, 41.5f}, {29.5f + 26.0f, 64.0f}},
        {eng::TextHAlignment::Right, eng::TextVAlignment::Top, {59.0f + 5.5f, 86.5f}, {59.0f + 26.0f, 64.0f}},
        {eng::TextHAlignment::Left, eng::TextVAlignment::Center, {5.5f, 64.0f}, {26.0f, 64.0f}},
        {eng::TextHAlignment::Left, eng::TextVAlignment::Bottom, {5.5f, 41.5f}, {26.0f, 64.0f}},
    };
    RichTextControl* l = label(100, 100);
    l->setString("<t|a><t|s:60|B>");
    for (const AlignCase& c : cases) {
        l->set_horizontal_alignment(c.h);
        l->set_vertical_alignment(c.v);
        const auto& line = l->GetLines()[0];
        EXPECT_EQ(line.nodes[0]->getPosition(), c.small) << static_cast<int>(c.h) << static_cast<int>(c.v);
        EXPECT_EQ(line.nodes[1]->getPosition(), c.tall) << static_cast<int>(c.h) << static_cast<int>(c.v);
    }
    // New content is laid out in the alignment set.
    l->set_horizontal_alignment(eng::TextHAlignment::Center);
    l->setString("<t|s:60|ab>");
    EXPECT_EQ(l->GetLines()[0].nodes[0]->getPositionX(), 20.0f + 15.0f);
}

// A paragraph laid out at once aligns each line when it is done; section by
// section, the last line is aligned after every section. Both end with every
// node in the same place, in every alignment, wrapped or on one line.
TEST_F(RichTextTest, AParagraphLaidOutAtOnceEndsWhereSectionBySectionDoes) {
    const std::string text = "ab <t|s:40|Cd> ef\ngh <t|c:ff0000|ijkl> <t|s:60|M>no pq<t|t:U|rs> tuvw xyz";
    const eng::TextHAlignment horizontal[] = {eng::TextHAlignment::Left, eng::TextHAlignment::Center,
                                              eng::TextHAlignment::Right};
    const eng::TextVAlignment vertical[] = {eng::TextVAlignment::Top, eng::TextVAlignment::Center,
                                            eng::TextVAlignment::Bottom};
    for (float width : {90.0f, 0.0f}) {
        for (eng::TextHAlignment h : horizontal) {
            for (eng::TextVAlignment v : vertical) {
                RichTextControl* atOnce = label(width, 300);
                RichTextControl* bySection = label(width, 300);
                for (RichTextControl* l : {atOnce, bySection}) {
                    l->set_horizontal_alignment(h);
                    l->set_vertical_alignment(v);
                }
                atOnce->setString(text);
                eng::Array* pairs = RichTextMarkupParser::ParseSpecialFormatString(text);
                for (unsigned int i = 0; i < pairs->count(); i += 2) {
                    bySection->Append(static_cast<eng::String*>(pairs->objectAtIndex(i))->getString(), false);
                }
                const auto& lines = atOnce->GetLines();
                ASSERT_EQ(lines.size(), bySection->GetLines().size());
                ASSERT_GT(lines.size(), width > 0 ? 3u : 1u);
                for (size_t n = 0; n < lines.size(); ++n) {
                    ASSERT_EQ(lines[n].nodes.size(), bySection->GetLines()[n].nodes.size());
                    for (size_t k = 0; k < lines[n].nodes.size(); ++k) {
                        EXPECT_EQ(lines[n].nodes[k]->getPosition(), bySection->GetLines()[n].nodes[k]->getPosition())
                            << "width " << width << ", alignment " << static_cast<int>(h) << "/" << static_cast<int>(v)
                            << ", line " << n << ", node " << k;
                    }
                }
            }
        }
    }
}

TEST_F(RichTextTest, ResizingKeepsTheTextUnderTheTopEdge) {
    RichTextControl* l = label(100, 100);
    l->setString("<t|a>");
    l->setAnchorPoint(eng::Point(0.5f, 0.5f));
    EXPECT_EQ(l->getAnchorPoint(), eng::Point(0, 0));
    l->setContentSize(eng::Size(100, 150));
    EXPECT_EQ(l->GetLines()[0].nodes[0]->getPositionY(), 150.0f - 13.5f);
    EXPECT_EQ(l->GetLines()[0].origin.y, 150.0f);
    l->Append("<t|b>", true);  // the next line still starts under the first
    EXPECT_EQ(l->GetLines()[1].origin.y, 150.0f - 27.0f);
}

class LinkReceiver : public eng::Ref {
public:
    void onLink(eng::Ref* link) { links.push_back(static_cast<eng::String*>(link)->getString()); }
    std::vector<std::string> links;
};

TEST_F(RichTextTest, ALinkTapThatBeginsAndEndsOnTheSameNodeCallsItsTargetOnce) {
    LinkReceiver receiver;
    RichTextControl* l = label(300, 100);
    l->setPosition(eng::Point(100, 100));
    l->setString("<a|go|c:00ff00|Tap>plain");
    l->SetTarget(&receiver, eng::callfuncOSelector(&LinkReceiver::onLink));
    l->EnableTouch(true);
    EXPECT_EQ(dispatcher()->getPriority(l), 10);
    EXPECT_TRUE(dispatcher()->swallowsTouches(l));
    // The 32-point "plain" makes the line 39 high: "T" (11 x 27) stands at
    // (5.5, 100 - 39 + 13.5) in the label, "a" next to it at x 16.5.
    const eng::Point onT(105.5f, 174.5f), onA(116.5f, 174.5f);
    eng::testing::tap(onT);
    EXPECT_EQ(receiver.links, (std::vector<std::string>{"go"}));

    eng::testing::touchBegan(onT);  // slides to another character: nothing
    eng::testing::touchEnded(onA);
    EXPECT_EQ(receiver.links.size(), 1u);

    eng::testing::touchBegan(eng::Point(140, 174.5f));  // a character of the plain run: not claimed
    eng::testing::touchEnded(eng::Point(140, 174.5f));
    eng::testing::tap(eng::Point(105.5f, 120));  // below the text
    EXPECT_EQ(receiver.links.size(), 1u);

    l->SetLineVisible(0, false);  // a hidden link is not tapped
    eng::testing::tap(onT);
    EXPECT_EQ(receiver.links.size(), 1u);
    l->SetLineVisible(0, true);
    eng::testing::tap(onT);
    EXPECT_EQ(receiver.links.size(), 2u);

    // Out of the scene the label takes no touches (and is not kept by the dispatcher).
    l->removeFromParent();
    EXPECT_FALSE(dispatcher()->isRegistered(l));
}

TEST_F(RichTextTest, AParagraphIsPairsOfSectionAndNewLineFlag) {
    RichTextControl* l = label(400, 100);
    eng::Array* paragraph = eng::Array::create();
    paragraph->addObject(eng::String::create("<t|ab>"));
    paragraph->addObject(eng::Bool::create(false));
    paragraph->addObject(eng::String::create("<t|cd>"));
    paragraph->addObject(eng::Bool::create(true));
    EXPECT_TRUE(l->SetParagraph(paragraph));
    EXPECT_EQ(l->GetLinesCount(), 2u);
    EXPECT_EQ(l->getString(), "<t|ab><t|cd>");

    eng::testing::LogCapture log;
    paragraph->addObject(eng::String::create("<t|ef>"));  // odd: refused, nothing changes
    EXPECT_FALSE(l->SetParagraph(paragraph));
    EXPECT_EQ(shownText(l), "abcd");

    eng::Array* badFlag = eng::Array::create();
    badFlag->addObject(eng::String::create("<t|ab>"));
    badFlag->addObject(eng::Bool::create(false));
    badFlag->addObject(eng::String::create("<t|cd>"));
    badFlag->addObject(eng::Integer::create(1));
    EXPECT_FALSE(l->SetParagraph(badFlag));
    EXPECT_EQ(shownText(l), "ab");  // the pairs before the bad one are laid out
    EXPECT_TRUE(log.contains("text array error at elem 3, should be boolean"));

    eng::Array* badText = eng::Array::create();
    badText->addObject(eng::Integer::create(1));
    badText->addObject(eng::Bool::create(false));
    EXPECT_FALSE(l->SetParagraph(badText));
    EXPECT_TRUE(log.contains("text array error at elem 0, should be string"));
    EXPECT_EQ(l->GetLinesCount(), 0u);
}

TEST_F(RichTextTest, MalformedSectionsAreReportedAndAddNothing) {
    RichTextControl* l = label();
    eng::testing::LogCapture log;
    RichTextMarkupParser parser;
    EXPECT_FALSE(parser.Parse("<>", l));
    EXPECT_TRUE(log.contains("text character count should be greater than 2"));
    EXPECT_FALSE(parser.Parse("abc", l));
    EXPECT_TRUE(log.contains("rich text format is error"));
    EXPECT_EQ(l->getChildrenCount(), 0u);
}

struct GarbageCase {
    const char* markup;
    const char* shown;  // U+FFFD stands for bytes that are not UTF-8
    const char* logged;
};

TEST_F(RichTextTest, GarbageMarkupGivesPlainTextAndALogLine) {
    const GarbageCase cases[] = {
        {"Hi <b", "Hi<b", "is not closed"},  // (a lone space renders 0 wide, as the engine's rule has it)
        {"<t|s:99999999999999999999|abc>", "abc", "the size"},
        {"<t|s:-5|abc>", "abc", "the size"},
        {"<t|s:1000|abc>", "abc", "the size"},
        {"<t|zz9|abc>", "abc", "the colour"},
        {"<t|a\xff" "b>", "a\xEF\xBF\xBD" "b", "not UTF-8"},
        {"<t|\xc3(>", "\xEF\xBF\xBD(", "not UTF-8"},
        {"<t|ab\xe4\xb8>", "ab\xEF\xBF\xBD\xEF\xBF\xBD", "not UTF-8"},
        {"<t|>", "", "nothing after its type"},
        {"<i|>", "", "nothing after its type"},
        {"<f|go|nothing>", "", "no animation"},
        {"<>", "", "text character count"},
    };
    RichTextControl* l = label();
    for (const GarbageCase& c : cases) {
        eng::testing::LogCapture log;
        l->setString(c.markup);
        std::string shown;
        for (eng::Sprite* sprite : sprites(l)) {
            if (sprite->getTexture()->getText() != " ") shown += sprite->getTexture()->getText();
        }
        EXPECT_EQ(shown, c.shown) << c.markup;
        EXPECT_TRUE(log.contains(c.logged)) << c.markup;
        for (eng::Sprite* sprite : sprites(l)) EXPECT_LE(sprite->getContentSize().height, 1.2f * 512 + 1) << c.markup;
    }
}

TEST_F(RichTextTest, TheTextureCacheRendersEachCharacterOnce) {
    EXPECT_EQ(LiteralTextureCache::KeyOf("A", "Thonburi", 32), "A_Thonburi_32Thonburi");
    EXPECT_EQ(LiteralTextureCache::KeyOf("A", "Thonburi", 32.9f), "A_Thonburi_32Thonburi");
    LiteralTextureCache::PurgeLiteralTextureCache();
    LiteralTextureCache* cache = LiteralTextureCache::SharedLiteralTextureCache();
    eng::Texture2D* a = cache->AddString("A", "Thonburi", 32);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(cache->AddString("A", "Thonburi", 32.5f), a);  // same integer part: the first one
    EXPECT_NE(cache->AddString("A", "Arial", 32), a);
    EXPECT_EQ(cache->GetCount(), 2u);
    EXPECT_EQ(cache->AddString("A", "Thonburi", 0), nullptr);  // nothing to render

    eng::Sprite* kept = cache->CreateSprite("A", "Thonburi", 32);
    kept->retain();
    frame();  // the pool lets the new textures go: the cache is their only owner
    cache->RemoveUnusedString();
    EXPECT_EQ(cache->GetCount(), 1u);  // "A" in Arial went; the sprite still uses the other
    EXPECT_EQ(cache->AddString("A", "Thonburi", 32), a);
    kept->release();
    cache->RemoveAllStrings();
    EXPECT_EQ(cache->GetCount(), 0u);
    LiteralTextureCache::PurgeLiteralTextureCache();
}

}  // namespace
