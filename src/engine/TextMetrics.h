#pragma once
// The one rule by which the headless engine measures text. Every label, every
// string rendered into a texture and every bitmap-font letter follows it, so
// sizes that depend on text are exact and the same on every machine:
//
// - An ASCII character (code point below 128) is 0.5 x the font size wide; any
//   other code point (and any byte that is not valid UTF-8) is 1.0 x the font
//   size wide. The font's name plays no part.
// - A line is 1.2 x the font size high.
// - "\n" ends a line. With a wrap width above 0, lines are wrapped greedily at
//   that width: words (runs of ASCII characters other than the space) move to
//   the next line whole, spaces at a wrap are dropped, and each non-ASCII
//   character may start a new line on its own; a single word wider than the
//   line is cut between characters. A line holds at least one character.
// - A line's width is the sum of its characters' widths, trailing spaces left
//   out; a text's width is that of its widest line and its height the number of
//   lines x the line height. The empty text has no line and measures 0 x 0.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Size.h"

namespace eng {

struct TextLayout {
    std::vector<std::string> lines;  // UTF-8 text of each line, in order
    std::vector<float> lineWidths;   // width of each line
    float lineHeight = 0.0f;
    Size size;                       // widest line x (lines x line height)
};

class TextMetrics {
public:
    static float characterWidth(uint32_t codePoint, float fontSize) {
        return codePoint < 128 ? 0.5f * fontSize : fontSize;
    }
    static float lineHeight(float fontSize) { return 1.2f * fontSize; }

    // The code points of a UTF-8 text; an invalid byte counts as one code
    // point above 127 (so it is 1.0 x the size wide).
    static std::vector<uint32_t> decodeUtf8(const std::string& text);

    // Width of the text laid out without wrapping (its widest line).
    static float measureWidth(const std::string& text, float fontSize);

    // The text's lines and size, wrapped at `wrapWidth` when it is above 0.
    static TextLayout layout(const std::string& text, float fontSize, float wrapWidth = 0.0f);
};

}  // namespace eng
