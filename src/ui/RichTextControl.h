#pragma once
// The rich-text label: a paragraph of runs, each with its own colour, font,
// size and style, mixed with inline images, looping frame animations and
// tappable links, given as markup (RichTextMarkupParser.h). Every character is
// a sprite of its own (LiteralTextureCache.h), so sizes follow the engine's
// text rule. Lines grow downwards from the label's top edge; a label wider
// than 0.001 points wraps a line before a node that would pass its width
// (a node wider than the label stands alone on its line).
//
// Layout of a node on a line: x = used width + character spacing + the node's
// anchor width, its bottom edge on the line's bottom edge; a taller node
// makes the line taller and moves the nodes already on it down. When a line is
// done (a new line starts, or a section has been parsed) it is aligned
// horizontally in the label's width and vertically within the line.
//
// Link taps: a touch that begins on a link node with a non-empty value is
// claimed; when it ends on the same node the target's selector is called with
// the link value (an autoreleased engine string). The label takes touches
// while touch is enabled and it is in the running scene.
#include <string>
#include <vector>

#include "engine/Color3B.h"
#include "engine/LabelProtocol.h"
#include "engine/Node.h"
#include "engine/Selectors.h"
#include "engine/TextAlignment.h"
#include "engine/TouchDelegate.h"
#include "ui/RichTextControlLineInfo.h"

namespace eng {
class Array;
class Touch;
}  // namespace eng

// Style bits of a run; they add up.
enum RichTextStyle {
    RICH_TEXT_STYLE_PLAIN = 0,
    RICH_TEXT_STYLE_ITALIC = 1,
    RICH_TEXT_STYLE_UNDERLINE = 2,
    RICH_TEXT_STYLE_STRIKE_THROUGH = 4,
};

class RichTextControl : public eng::Node, public eng::TouchDelegate, public eng::LabelProtocol {
public:
    // A width of this or less means no wrapping (and no horizontal alignment).
    static constexpr float kNoWrapWidth = 0.001f;
    // Width of the spacer of a tab, in font sizes.
    static constexpr float kTabWidthFactor = 4.0f;

    // A new autoreleased, empty label of that size, anchored at (0, 0).
    static RichTextControl* create(const eng::Size& size);
    ~RichTextControl() override;
    bool init() override { return true; }
    // setString, then true.
    bool InitWithString(const std::string& text);

    // Lays the markup out from scratch (its plain runs in the parser's defaults).
    void setString(const std::string& text) override;
    // Every section appended since the last Clear, in order.
    const std::string& getString() const override { return mText; }

    // The array alternates a string object (a section) and a boolean object
    // (start a new line first). An odd count answers false and changes
    // nothing; otherwise the label is cleared and every pair appended. An
    // element of the wrong kind is reported and answers false, the pairs
    // before it laid out.
    bool SetParagraph(eng::Array* paragraph);
    // Adds one section (after a new line when `newLine`).
    void Append(const std::string& section, bool newLine);
    // Removes every node and line and empties the text.
    void Clear();

    void set_horizontal_alignment(eng::TextHAlignment alignment);
    eng::TextHAlignment get_horizontal_alignment() const { return mHAlignment; }
    void set_vertical_alignment(eng::TextVAlignment alignment);
    eng::TextVAlignment get_vertical_alignment() const { return mVAlignment; }

    // Shows or hides every node of the line; an index past the lines does nothing.
    void SetLineVisible(unsigned int index, bool visible);
    unsigned int GetLinesCount() const { return static_cast<unsigned int>(mLines.size()); }
    const std::vector<RichTextControlLineInfo>& GetLines() const { return mLines; }

    void EnableTouch(bool enabled);
    bool IsTouchEnabled() const { return mTouchEnabled; }
    int GetTouchPriority() const { return mTouchPriority; }
    // The receiver of link taps (not retained; null clears it).
    void SetTarget(eng::Ref* target, eng::CallFuncOSelector selector);

    // The defaults of runs that carry none.
    int GetFontSize() const { return mFontSize; }
    const std::string& GetFontName() const { return mFontName; }
    const eng::Color3B& GetColor() const { return mColor; }
    float GetLineSpacing() const { return mLineSpacing; }
    float GetCharacterSpacing() const { return mCharacterSpacing; }
    float GetItalicSkew() const { return mItalicSkew; }

    // The label is always anchored at its bottom-left corner.
    void setAnchorPoint(const eng::Point& anchor) override;
    // Keeps every node (and line) at its distance from the top edge.
    void setContentSize(const eng::Size& size) override;
    void draw() override { eng::Node::draw(); }
    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;
    // The visible link node under the touch and its value, or null.
    eng::Node* LinkNodeForTouch(eng::Touch* touch, std::string* link);

    // Building blocks of the markup parser. A link of null is no link; any
    // other (an empty one too) is recorded with the nodes it makes.
    void AddText(const std::string& text, const char* link, const eng::Color3B& color, int size,
                 const std::string& font, int style);
    void AddImage(const std::string& path, const char* link);
    void AddAnimation(const std::string& name, const char* link);
    void AddSpacer(float widthFactor, int size, int style);
    void CreateNewLine();
    void AlignLineText(unsigned int index);
    // Aligns the last line, as the parser does after each section; while a
    // whole paragraph is laid out, only once at its end.
    void AlignLastLine();

protected:
    RichTextControl();

    void AddStyleToNode(eng::Node* node, int style);
    // Places the node on the last line, or on a new one when it does not fit;
    // answers the line's index.
    unsigned int AddNodeToControl(eng::Node* node);
    unsigned int GetLastLineWithCreate(eng::Node* node);
    void AlignLineHorizontally(RichTextControlLineInfo& line);
    void AlignLineVertically(RichTextControlLineInfo& line);
    void RegisterTouch();
    void UnregisterTouch();

    int mFontSize = 22;
    std::string mFontName;
    eng::Color3B mColor = eng::Color3B::white();
    float mLineSpacing = 0.0f;
    float mCharacterSpacing = 0.0f;
    float mItalicSkew = 15.0f;
    eng::TextHAlignment mHAlignment = eng::TextHAlignment::Left;
    eng::TextVAlignment mVAlignment = eng::TextVAlignment::Bottom;
    int mTouchPriority = 10;
    std::string mText;
    std::vector<RichTextControlLineInfo> mLines;
    eng::Node* mTouchedLinkNode = nullptr;
    std::string mTouchedLinkValue;
    eng::Ref* mTarget = nullptr;
    eng::CallFuncOSelector mSelector = nullptr;
    bool mTouchEnabled = false;
    bool mLayingOutParagraph = false;  // the last line waits for the paragraph's end
};
