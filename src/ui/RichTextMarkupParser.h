#pragma once
// The markup of the rich-text label, and its writers.
//
// A text is a sequence of sections "<" body ">" (the body runs to the first
// ">") and plain runs between them. The body is split at every "|" into
// fields (a "|" at the very end adds none; there is no escape). When the
// body's second character is "|", its first names the type:
//   <t|attributes...|text>        text
//   <a|link|attributes...|text>   link (the link value is taken literally)
//   <i|path> or <i|link|path>     image file
//   <f|name> or <f|link|name>     animation of the engine's animation cache
// Any other body is shown as it is, in the label's own font, size and colour.
// An attribute is named ("c:ff0000" colour, "s:40" size, "f:Arial" font,
// "t:IU" style letters; the letter in either case) or positional (colour,
// size, font, style in that order). A colour is up to six hexadecimal digits,
// left-padded with "0"; a size is a whole number of points from 1 to
// kMaxFontSize (another value is logged and ignored); the style letters I, U
// and D (either case) set italic, underline and strike-through.
//
// One parser reads one section into a label: it keeps the current run's
// attributes while it does.
#include <string>
#include <vector>

#include "engine/Color3B.h"

namespace eng {
class Array;
class String;
}  // namespace eng
class RichTextControl;

class RichTextMarkupParser {
public:
    enum SectionType { TYPE_PLAIN = 0, TYPE_TEXT = 1, TYPE_IMAGE = 2, TYPE_LINK = 3, TYPE_ANIMATION = 4 };
    static constexpr int kMaxFontSize = 512;

    // The attributes of the plain runs of a text given to setString.
    static int s_DefaultFontSize;
    static unsigned int s_DefaultColor;  // red in the high byte, blue in the low byte
    static std::string s_DefaultFontName;
    static int s_DefaultTextStyle;

    // Markup writers; each answers an autoreleased engine string. The colour
    // is written in lower-case hexadecimal without leading zeros, the style
    // as a number (which reads back as plain). A null link writes none.
    static eng::String* CreateFormatTextString(const std::string& text, unsigned int color, int size,
                                               const std::string& font, int style);
    static eng::String* CreateFormatHyperLinkString(const std::string& text, const std::string& link,
                                                    unsigned int color, int size, const std::string& font,
                                                    int style);
    static eng::String* CreateFormatImageString(const std::string& path, const char* link);
    static eng::String* CreateFormatAnimationString(const std::string& name, const char* link);

    // The text cut into sections and plain runs, in order, as an autoreleased
    // array of (string object, boolean false) pairs; each plain run becomes a
    // text section in the defaults above. A "<" without a ">" after it starts
    // a plain run to the end (with a log line).
    static eng::Array* ParseSpecialFormatString(const std::string& text);

    // The type of a section body.
    static int GetType(const std::string& body);
    // The fields of a section body.
    static void SplitFields(const std::string& body, std::vector<std::string>& fields);

    RichTextMarkupParser() = default;

    // Reads one whole section ("<...>") into the label; a malformed one is
    // reported and adds nothing (false). The label's last line is aligned.
    bool Parse(const std::string& section, RichTextControl* label);

    // The run attributes: the label's font, colour and size, no link, plain.
    void ClearTextAttribute(RichTextControl* label);
    // Position 0 is the link value; otherwise a named field by its letter, or
    // by position 1 colour, 2 size, 3 font, 4 style; later positions are ignored.
    void SetTextAttribute(int position, const std::string& field);
    // ORs the style bits of the letters into the current style.
    void GetTextStyle(const std::string& letters);
    // AddText with the current attributes; the link value is passed even when empty.
    void AddTextToRichTextControl(RichTextControl* label, const std::string& text);

    const std::string& GetFontName() const { return mFontName; }
    const std::string& GetLink() const { return mLink; }
    const eng::Color3B& GetColor() const { return mColor; }
    int GetSize() const { return mSize; }
    int GetStyle() const { return mStyle; }

private:
    void ParseSection(const std::string& body, RichTextControl* label);
    void SetColor(const std::string& value);
    void SetSize(const std::string& value);

    std::string mFontName;
    std::string mLink;
    eng::Color3B mColor = eng::Color3B::white();
    int mSize = 22;
    int mStyle = 0;
};
