/*
 * Measures and wraps text by decoding UTF-8 into glyphs, splitting them at newlines and packing
 * each paragraph into lines. `layout` drives this, and `measureWidth` is the same run without
 * wrapping. `layoutParagraph` decides where lines break, while LineBuilder gathers a line's text
 * and width and appends both to the shared TextLayout.
 */
#include "engine/TextMetrics.h"

#include <algorithm>

namespace eng {
namespace {

constexpr float kFitSlack = 1e-3f;  // widths are sums of floats

// The source bytes stay beside the code point so that lines can be rebuilt unchanged, invalid
// bytes included.
struct Glyph {
    uint32_t codePoint;
    std::string bytes;
};

std::vector<Glyph> decodeGlyphs(const std::string& text) {
    std::vector<Glyph> out;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        unsigned char c = s[i];
        size_t len = 1;
        uint32_t cp = c;
        if (c >= 0x80) {
            // The lead byte's high bits give the length and its low bits start the value: 0xC3
            // 0xA9 starts with 3 and becomes (3 << 6) | 0x29 = 0xE9.
            if ((c & 0xE0) == 0xC0) {
                len = 2;
                cp = c & 0x1F;
            } else if ((c & 0xF0) == 0xE0) {
                len = 3;
                cp = c & 0x0F;
            } else if ((c & 0xF8) == 0xF0) {
                len = 4;
                cp = c & 0x07;
            } else {
                len = 0;  // stray continuation or invalid lead byte
            }
            bool ok = len > 0 && i + len <= n;
            for (size_t k = 1; ok && k < len; ++k) {
                if ((s[i + k] & 0xC0) != 0x80) ok = false;
                cp = (cp << 6) | (s[i + k] & 0x3F);
            }
            // A bad sequence uses up one byte, so decoding resumes right after it: 0xE3 followed
            // by "a" gives 0xFFFD, then "a". The test against 0x80 rejects ASCII values spelled in
            // several bytes, which would otherwise measure at half width.
            if (!ok || cp < 0x80) {
                len = 1;
                cp = 0xFFFD;
            }
        }
        out.push_back(Glyph{cp, text.substr(i, len)});
        i += len;
    }
    return out;
}

class LineBuilder {
public:
    LineBuilder(TextLayout& out, float size) : out_(out), size_(size) {}

    bool empty() const { return text_.empty(); }
    float widthWithPending() const { return width_ + pendingWidth_; }

    // Spaces wait in `pending_` until another glyph follows, so those at a line's end reach
    // neither its text nor its width.
    void addSpace(const Glyph& g) {
        if (text_.empty()) return;  // no leading space on a wrapped line
        pending_ += g.bytes;
        pendingWidth_ += TextMetrics::characterWidth(g.codePoint, size_);
    }
    void addGlyph(const Glyph& g) {
        text_ += pending_;
        width_ += pendingWidth_;
        pending_.clear();
        pendingWidth_ = 0.0f;
        text_ += g.bytes;
        width_ += TextMetrics::characterWidth(g.codePoint, size_);
    }
    // Adds a line even when no text was gathered, which is how an empty paragraph becomes a blank
    // line.
    void finish() {
        out_.lines.push_back(text_);
        out_.lineWidths.push_back(width_);
        text_.clear();
        pending_.clear();
        width_ = pendingWidth_ = 0.0f;
    }

private:
    TextLayout& out_;
    float size_;
    std::string text_;
    std::string pending_;
    float width_ = 0.0f;
    float pendingWidth_ = 0.0f;
};

// At size 10 and wrap 30, "abc defg" needs 15 + 5 + 20 = 40, so "defg" moves to a second line and
// the space is dropped.
void layoutParagraph(const std::vector<Glyph>& glyphs, float size, float wrap, TextLayout& out) {
    LineBuilder line(out, size);
    size_t i = 0;
    while (i < glyphs.size()) {
        const Glyph& g = glyphs[i];
        if (g.codePoint == ' ') {
            line.addSpace(g);
            ++i;
            continue;
        }
        // The next token: a word of ASCII characters, or one other character.
        size_t end = i + 1;
        if (g.codePoint < 128) {
            while (end < glyphs.size() && glyphs[end].codePoint < 128 && glyphs[end].codePoint != ' ') ++end;
        }
        float tokenWidth = 0.0f;
        for (size_t k = i; k < end; ++k) tokenWidth += TextMetrics::characterWidth(glyphs[k].codePoint, size);
        if (wrap <= 0.0f || line.widthWithPending() + tokenWidth <= wrap + kFitSlack) {
            for (size_t k = i; k < end; ++k) line.addGlyph(glyphs[k]);
            i = end;
            continue;
        }
        // `i` stays put, so the token is tried again on an empty line, where it either fits or is
        // cut; the loop can't stall.
        if (!line.empty()) {
            line.finish();
            continue;  // the token starts the next line
        }
        // Alone on its line and still too wide: cut it between characters.
        for (size_t k = i; k < end; ++k) {
            float w = TextMetrics::characterWidth(glyphs[k].codePoint, size);
            // The test for an empty line lets a character wider than the wrap width stand alone.
            // At size 10 and wrap 12, "abc" becomes "ab" and "c".
            if (!line.empty() && line.widthWithPending() + w > wrap + kFitSlack) line.finish();
            line.addGlyph(glyphs[k]);
        }
        i = end;
    }
    line.finish();
}

}  // namespace

std::vector<uint32_t> TextMetrics::decodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    for (const Glyph& g : decodeGlyphs(text)) out.push_back(g.codePoint);
    return out;
}

float TextMetrics::measureWidth(const std::string& text, float fontSize) {
    return layout(text, fontSize, 0.0f).size.width;
}

TextLayout TextMetrics::layout(const std::string& text, float fontSize, float wrapWidth) {
    TextLayout out;
    out.lineHeight = lineHeight(fontSize);
    // The empty text keeps its line height but has no lines, unlike a lone newline, which gives
    // two.
    if (text.empty()) return out;
    std::vector<Glyph> glyphs = decodeGlyphs(text);
    std::vector<Glyph> paragraph;
    for (const Glyph& g : glyphs) {
        if (g.codePoint == '\n') {
            layoutParagraph(paragraph, fontSize, wrapWidth, out);
            paragraph.clear();
        } else {
            paragraph.push_back(g);
        }
    }
    // The last paragraph has no newline to end it. For text that ends in one, this adds a final
    // blank line, so "a\n" is two lines high.
    layoutParagraph(paragraph, fontSize, wrapWidth, out);
    float widest = 0.0f;
    for (float w : out.lineWidths) widest = std::max(widest, w);
    out.size = Size(widest, out.lineHeight * static_cast<float>(out.lines.size()));
    return out;
}

}  // namespace eng
