/*
 * Lays out marked-up text as a flow of child nodes, one sprite per character, image or animation.
 * Sections go through the markup parser, and the Add methods turn pieces of content into nodes
 * that AddNodeToControl places on the last line, wrapping first when the node does not fit. Lines
 * run downwards from the top edge and keep their origin, width, height, nodes and links; alignment
 * and touch handling work from those records. A tap that begins and ends on the same link node
 * calls the target with the link's value.
 */
#include "ui/RichTextControl.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "base/utils/MiscUtil.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/Array.h"
#include "engine/Bool.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "ui/LiteralTextureCache.h"
#include "ui/RichTextMarkupParser.h"

namespace {

// The source name under which malformed paragraphs are reported.
const char* const kReportFile = "entity/ccb/rich_text_control";
// Widths are sums of floats.
constexpr float kFitSlack = 1e-4f;
const char* const kReplacementCharacter = "\xEF\xBF\xBD";

// The text cut into UTF-8 characters (a lead byte and its continuation
// bytes). A byte that does not start a well-formed character becomes U+FFFD;
// `invalid` says whether there was one.
std::vector<std::string> splitCharacters(const std::string& text, bool& invalid) {
    std::vector<std::string> out;
    invalid = false;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        unsigned char lead = s[i];
        size_t length = 0;  // 0: not a lead byte
        // C0 and C1 are left out because they could only begin an overlong form, and leads above
        // F4 would pass U+10FFFF.
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
        }
        static const uint32_t kLeadBits[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
        static const uint32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
        // The tables are indexed by length; the first masks off the lead's marker bits, and each
        // continuation byte adds six more. E4 BD A0 gives 4, then 0x13D, then 0x4F60.
        uint32_t codePoint = lead & kLeadBits[length];
        const uint32_t smallest = kSmallest[length];
        // The length test comes first so that the loop cannot read past the end of a text cut off
        // in mid-character.
        bool ok = length > 0 && i + length <= n;
        for (size_t k = 1; ok && k < length; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) ok = false;
            codePoint = (codePoint << 6) | (s[i + k] & 0x3F);
        }
        if (ok && length > 1) {
            // Well-shaped bytes can still be invalid: E0 80 80 decodes to 0, below the 0x800 that
            // needs three bytes, and ED A0 80 decodes to the surrogate D800.
            ok = codePoint >= smallest && codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
        }
        if (!ok) {
            invalid = true;
            out.emplace_back(kReplacementCharacter);
            // Only one byte is skipped, so a good character after a broken one survives: E4 BD
            // followed by "A" gives two replacement characters and then "A".
            ++i;
            continue;
        }
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

void reportParagraph(const char* format, unsigned int index, int line) {
    char message[96];
    std::snprintf(message, sizeof message, format, index);
    MiscUtil::DetailErrorMessageBox(message, "ERROR", kReportFile, line);
}

}  // namespace

RichTextControl* RichTextControl::create(const eng::Size& size) {
    RichTextControl* control = new RichTextControl;
    if (!control->init()) {
        delete control;
        return nullptr;
    }
    control->autorelease();
    control->setAnchorPoint(eng::Point(0.0f, 0.0f));
    control->setContentSize(size);
    return control;
}

RichTextControl::RichTextControl() { eng::Node::setAnchorPoint(eng::Point(0.0f, 0.0f)); }

RichTextControl::~RichTextControl() = default;

bool RichTextControl::InitWithString(const std::string& text) {
    setString(text);
    return true;
}

void RichTextControl::setString(const std::string& text) {
    SetParagraph(RichTextMarkupParser::ParseSpecialFormatString(text));
}

bool RichTextControl::SetParagraph(eng::Array* paragraph) {
    // The elements come in pairs of text and new-line flag. An odd count is refused before Clear,
    // so the label keeps what it was showing.
    if (!paragraph || paragraph->count() % 2 != 0) return false;
    Clear();
    // Every line is aligned as the next one starts, and the last one at the
    // end: aligning it again after each section would cost the length of
    // the line each time, and end in the same places.
    mLayingOutParagraph = true;
    bool whole = true;
    for (unsigned int i = 0; i < paragraph->count() && whole; i += 2) {
        auto* section = dynamic_cast<eng::String*>(paragraph->objectAtIndex(i));
        auto* newLine = dynamic_cast<eng::Bool*>(paragraph->objectAtIndex(i + 1));
        if (!section) {
            reportParagraph("text array error at elem %u, should be string", i, __LINE__);
            // A malformed pair ends the loop, but the sections already appended stay on the label;
            // the false result tells the caller that the paragraph is incomplete.
            whole = false;
        } else if (!newLine) {
            reportParagraph("text array error at elem %u, should be boolean", i + 1, __LINE__);
            whole = false;
        } else {
            Append(section->getString(), newLine->getValue());
        }
    }
    // The flag has to drop before the call below, since AlignLastLine does nothing while it is
    // set.
    mLayingOutParagraph = false;
    AlignLastLine();
    return whole;
}

void RichTextControl::Append(const std::string& section, bool newLine) {
    if (newLine) CreateNewLine();
    // The stored text is the raw section with its markup, not the characters shown.
    mText += section;
    RichTextMarkupParser parser;
    parser.Parse(section, this);
}

void RichTextControl::Clear() {
    removeAllChildrenWithCleanup(true);
    mLines.clear();
    mText.clear();
    // The children are gone, so the pointer would dangle. With it cleared, a touch still in
    // progress ends without calling the target.
    mTouchedLinkNode = nullptr;
    mTouchedLinkValue.clear();
}

void RichTextControl::set_horizontal_alignment(eng::TextHAlignment alignment) {
    if (alignment == mHAlignment) return;
    mHAlignment = alignment;
    // Each line is aligned directly rather than through AlignLineText, which skips Left and so
    // could not bring centred or right-aligned lines back.
    for (RichTextControlLineInfo& line : mLines) AlignLineHorizontally(line);
}

void RichTextControl::set_vertical_alignment(eng::TextVAlignment alignment) {
    if (alignment == mVAlignment) return;
    mVAlignment = alignment;
    for (RichTextControlLineInfo& line : mLines) AlignLineVertically(line);
}

void RichTextControl::SetLineVisible(unsigned int index, bool visible) {
    if (index >= mLines.size()) return;
    // A hidden line keeps its space, so the lines below do not move up.
    for (eng::Node* node : mLines[index].nodes) node->setVisible(visible);
}

void RichTextControl::EnableTouch(bool enabled) {
    if (enabled == mTouchEnabled) return;
    mTouchEnabled = enabled;
    if (enabled) {
        RegisterTouch();
    } else {
        UnregisterTouch();
    }
}

void RichTextControl::SetTarget(eng::Ref* target, eng::CallFuncOSelector selector) {
    mTarget = target;
    mSelector = selector;
}

void RichTextControl::setAnchorPoint(const eng::Point&) {
    eng::Node::setAnchorPoint(eng::Point(0.0f, 0.0f));
}

void RichTextControl::setContentSize(const eng::Size& size) {
    // Lines hang from the top edge while y counts from the bottom, so a height going from 100 to
    // 150 moves every node and line origin up by 50. A change of width alone moves nothing and
    // does not wrap the text again.
    const float rise = size.height - getContentSize().height;
    eng::Node::setContentSize(size);
    if (rise == 0.0f) return;
    for (eng::Ref* child : *getChildren()) {
        auto* node = static_cast<eng::Node*>(child);
        node->setPositionY(node->getPositionY() + rise);
    }
    for (RichTextControlLineInfo& line : mLines) line.origin.y += rise;
}

void RichTextControl::onEnter() {
    eng::Node::onEnter();
    if (mTouchEnabled) RegisterTouch();
}

void RichTextControl::onExit() {
    // A label out of the scene takes no touches (and the dispatcher lets it go).
    UnregisterTouch();
    eng::Node::onExit();
}

void RichTextControl::RegisterTouch() {
    if (!isRunning()) return;  // onEnter registers it
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, mTouchPriority, true);
}

void RichTextControl::UnregisterTouch() { eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(this); }

eng::Node* RichTextControl::LinkNodeForTouch(eng::Touch* touch, std::string* link) {
    if (!touch) return nullptr;
    const eng::Point p = convertTouchToNodeSpace(touch);
    // Lines are tried from the top down. With a top of 100 and a height of 20, a line takes y
    // strictly between 80 and 100; a point in the gap under it fails here and is then above the
    // next line's top, which ends the search.
    for (const RichTextControlLineInfo& line : mLines) {
        const float top = line.origin.y;
        if (p.y >= top) return nullptr;       // above this line (and every later one)
        if (p.y <= top - line.height) continue;  // below it
        for (const auto& entry : line.links) {
            if (!entry.first->boundingBox().containsPoint(p)) continue;
            // A link on a hidden line does not answer, although its box is still there.
            if (!entry.first->isVisible()) return nullptr;
            if (link) *link = entry.second;
            return entry.first;
        }
        return nullptr;
    }
    return nullptr;
}

bool RichTextControl::onTouchBegan(eng::Touch* touch) {
    std::string link;
    mTouchedLinkNode = LinkNodeForTouch(touch, &link);
    mTouchedLinkValue = mTouchedLinkNode ? link : std::string();
    // The touch is claimed only for a link with a non-empty value; otherwise it is left for other
    // delegates.
    return mTouchedLinkNode && !mTouchedLinkValue.empty();
}

void RichTextControl::onTouchMoved(eng::Touch*) {}

void RichTextControl::onTouchEnded(eng::Touch* touch) {
    eng::Node* node = LinkNodeForTouch(touch, nullptr);
    eng::Node* began = mTouchedLinkNode;
    // The value is copied and the state cleared before the call, because the receiver may set a
    // new text on this label and so change both members.
    const std::string link = mTouchedLinkValue;
    mTouchedLinkNode = nullptr;
    mTouchedLinkValue.clear();
    // Each character of a link has a node of its own, so a touch that slides from one letter to
    // the next in the same link does not count as a tap.
    if (!node || node != began || link.empty() || !mTarget || !mSelector) return;
    retain();  // the receiver may clear or remove the label
    (mTarget->*mSelector)(eng::String::create(link));
    release();
}

void RichTextControl::onTouchCancelled(eng::Touch*) {}

void RichTextControl::AddText(const std::string& text, const char* link, const eng::Color3B& color, int size,
                              const std::string& font, int style) {
    bool invalid = false;
    const std::vector<std::string> characters = splitCharacters(text, invalid);
    if (invalid) eng::log("[WARN] rich text: bytes that are not UTF-8 are shown as U+FFFD");
    LiteralTextureCache* cache = LiteralTextureCache::SharedLiteralTextureCache();
    for (const std::string& character : characters) {
        if (character == "\n") {
            CreateNewLine();
            // An explicit break gets no node; the characters after it go onto the new line.
            continue;
        }
        if (character == "\t") {
            AddSpacer(kTabWidthFactor, size, style);
            continue;
        }
        eng::Sprite* sprite = cache->CreateSprite(character, font, static_cast<float>(size));
        // A character that cannot be rendered is left out and takes no width.
        if (!sprite) continue;
        sprite->setColor(color);
        AddStyleToNode(sprite, style);
        // The line index is taken from the placement, since the node may have wrapped onto a new
        // line.
        unsigned int line = AddNodeToControl(sprite);
        if (link) mLines[line].links.emplace_back(sprite, link);
    }
}

void RichTextControl::AddImage(const std::string& path, const char* link) {
    eng::Sprite* sprite = eng::Sprite::create(path);
    if (!sprite) return;
    unsigned int line = AddNodeToControl(sprite);
    if (link) mLines[line].links.emplace_back(sprite, link);
}

void RichTextControl::AddAnimation(const std::string& name, const char* link) {
    eng::Animation* animation = eng::AnimationCache::getInstance()->animationByName(name);
    auto* first = animation ? dynamic_cast<eng::AnimationFrame*>(animation->getFrames()->objectAtIndex(0)) : nullptr;
    if (!first || !first->getSpriteFrame()) {
        eng::log("[WARN] rich text: no animation \"%s\" with frames", name.c_str());
        return;
    }
    // The first frame gives the sprite the size that the line is laid out with; the endless action
    // then plays the animation on it.
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrame(first->getSpriteFrame());
    if (!sprite) return;
    sprite->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
    unsigned int line = AddNodeToControl(sprite);
    if (link) mLines[line].links.emplace_back(sprite, link);
}

void RichTextControl::AddSpacer(float widthFactor, int size, int style) {
    // The width check below reads the last line, so there has to be one.
    if (mLines.empty()) CreateNewLine();
    float width = widthFactor * static_cast<float>(size);
    const float height = static_cast<float>(size);
    const float labelWidth = getContentSize().width;
    if (labelWidth > kNoWrapWidth) {
        // What is left on the line decides the spacer's width. In a label 200 wide with 190 used
        // and no character spacing, room is 10 and a 64-wide tab is cut to 10; with the line
        // already overfull, the tab starts a new line at full width.
        const float room = labelWidth - mLines.back().width - mCharacterSpacing;
        if (room < 0.0f) {
            CreateNewLine();
        } else if (width > room) {
            width = room;
        }
    }
    eng::Node* spacer = eng::Node::create();
    spacer->setContentSize(eng::Size(width, height));
    spacer->setAnchorPoint(eng::Point(0.5f, 0.5f));
    // The style comes after the content size because the bars take their width from it.
    AddStyleToNode(spacer, style);
    AddNodeToControl(spacer);
}

void RichTextControl::AddStyleToNode(eng::Node* node, int style) {
    if (style & RICH_TEXT_STYLE_ITALIC) node->setSkewX(mItalicSkew);
    const eng::Color4B bar(mColor.r, mColor.g, mColor.b, 255);
    const float width = node->getContentSize().width;
    if (style & RICH_TEXT_STYLE_UNDERLINE) {
        eng::LayerColor* underline = eng::LayerColor::create(bar, width, 1.0f);
        underline->setPosition(eng::Point(0.0f, 0.0f));
        // The bars are children of the node, so they move, hide and go away with it and need no
        // place in the line's records.
        node->addChild(underline);
    }
    if (style & RICH_TEXT_STYLE_STRIKE_THROUGH) {
        eng::LayerColor* strike = eng::LayerColor::create(bar, width, 1.0f);
        // For a node anchored at its centre this is half its height: 16 for a height of 32.
        strike->setPosition(eng::Point(0.0f, node->getAnchorPointInPoints().y));
        node->addChild(strike);
    }
}

unsigned int RichTextControl::GetLastLineWithCreate(eng::Node* node) {
    if (mLines.empty()) {
        CreateNewLine();
    } else {
        const float labelWidth = getContentSize().width;
        const RichTextControlLineInfo& last = mLines.back();
        // A line that is still empty takes a node of any width, so one wider than the label does
        // not leave a blank line before it. The slack absorbs rounding: in a label 100 wide with
        // 90 used and no spacing, a node of 10 stays and one of 11 wraps.
        if (labelWidth > kNoWrapWidth && !last.nodes.empty() &&
            last.width + node->getContentSize().width + mCharacterSpacing > labelWidth + kFitSlack) {
            CreateNewLine();
        }
    }
    return static_cast<unsigned int>(mLines.size() - 1);
}

unsigned int RichTextControl::AddNodeToControl(eng::Node* node) {
    const unsigned int index = GetLastLineWithCreate(node);
    RichTextControlLineInfo& line = mLines[index];
    const eng::Size size = node->getContentSize();
    const eng::Point anchor = node->getAnchorPointInPoints();
    // A taller node pushes the line's bottom down, so the nodes already placed are seated again.
    // With the top at 100 and the height growing from 20 to 32, the bottom goes from 80 to 68 and
    // a centre-anchored node 20 high moves from 90 to 78. No line below needs moving, because this
    // is the last one.
    if (size.height > line.height) {
        line.height = size.height;
        for (eng::Node* placed : line.nodes) {
            placed->setPositionY(line.origin.y - line.height + placed->getAnchorPointInPoints().y);
        }
    }
    node->setPosition(eng::Point(line.width + mCharacterSpacing + anchor.x, line.origin.y - line.height + anchor.y));
    // The width counts the spacing in front of each node, the first included; the wrap test and
    // the alignment rely on that.
    line.width += mCharacterSpacing + size.width;
    line.nodes.push_back(node);
    addChild(node);
    return index;
}

void RichTextControl::CreateNewLine() {
    RichTextControlLineInfo line;
    if (mLines.empty()) {
        line.origin = eng::Point(0.0f, getContentSize().height);
    } else {
        // The finished line is aligned now that its width and height are final.
        AlignLineText(static_cast<unsigned int>(mLines.size() - 1));
        const RichTextControlLineInfo& previous = mLines.back();
        // With a top of 100, a height of 20 and a line spacing of 4, the next line's top is 76.
        // The reference is read before push_back, which may move the lines in memory.
        line.origin = eng::Point(0.0f, previous.origin.y - previous.height - mLineSpacing);
    }
    mLines.push_back(line);
}

void RichTextControl::AlignLineText(unsigned int index) {
    if (index >= mLines.size()) return;
    // Placement leaves the nodes left- and bottom-aligned already.
    if (mHAlignment != eng::TextHAlignment::Left) AlignLineHorizontally(mLines[index]);
    if (mVAlignment != eng::TextVAlignment::Bottom) AlignLineVertically(mLines[index]);
}

void RichTextControl::AlignLastLine() {
    if (!mLayingOutParagraph && !mLines.empty()) AlignLineText(static_cast<unsigned int>(mLines.size() - 1));
}

void RichTextControl::AlignLineHorizontally(RichTextControlLineInfo& line) {
    const float labelWidth = getContentSize().width;
    // Without a wrapping width there is no edge to align against, so the nodes stay where
    // placement put them.
    if (labelWidth <= kNoWrapWidth) return;
    float free = 0.0f;  // left: placed again from the left edge
    if (mHAlignment == eng::TextHAlignment::Center) {
        free = (labelWidth - line.width) / 2.0f;
    } else if (mHAlignment == eng::TextHAlignment::Right) {
        free = labelWidth - line.width;
    }
    for (eng::Node* node : line.nodes) {
        node->setPositionX(free + mCharacterSpacing + node->getAnchorPointInPoints().x);
        free += mCharacterSpacing + node->getContentSize().width;
    }
}

void RichTextControl::AlignLineVertically(RichTextControlLineInfo& line) {
    for (eng::Node* node : line.nodes) {
        const float anchorY = node->getAnchorPointInPoints().y;
        // With a line top of 100, a line height of 32 and a centre-anchored node 20 high, y
        // becomes 90 for Top, 84 for Center and 78 for Bottom.
        switch (mVAlignment) {
            case eng::TextVAlignment::Top: node->setPositionY(line.origin.y - anchorY); break;
            case eng::TextVAlignment::Center: node->setPositionY(line.origin.y - line.height / 2.0f); break;
            case eng::TextVAlignment::Bottom:  // as placed: bottom edges on the line's bottom
                node->setPositionY(line.origin.y - line.height + anchorY);
                break;
        }
    }
}
