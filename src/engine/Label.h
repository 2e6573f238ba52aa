#pragma once
// A text label in a system or font-file font. Its size follows the engine's
// text rule (TextMetrics.h): without dimensions the label is as large as its
// text; with a dimension width above 0 the text wraps at it and the label is
// that wide; with a dimension height above 0 the label is that high, otherwise
// as high as its lines. Lines are placed by the horizontal alignment inside
// the label's width and the block by the vertical alignment inside its height.
// Its anchor is its centre.
#include <string>

#include "engine/LabelProtocol.h"
#include "engine/NodeRGBA.h"
#include "engine/TextAlignment.h"
#include "engine/TextMetrics.h"

namespace eng {

class Label : public NodeRGBA, public LabelProtocol {
public:
    static constexpr float kDefaultFontSize = 12.0f;

    // Empty text, default font, size 12.
    static Label* create();
    static Label* create(const std::string& text, const std::string& fontName, float fontSize);
    static Label* create(const std::string& text, const std::string& fontName, float fontSize,
                         const Size& dimensions, TextHAlignment hAlignment);
    static Label* create(const std::string& text, const std::string& fontName, float fontSize,
                         const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }
    void setFontName(const std::string& fontName) { fontName_ = fontName; }
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float fontSize);
    float getFontSize() const { return fontSize_; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextHAlignment alignment) { hAlignment_ = alignment; }
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    void setVerticalAlignment(TextVAlignment alignment) { vAlignment_ = alignment; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }

    // The laid-out lines of the current text.
    const TextLayout& getTextLayout() const { return layout_; }
    unsigned int getLineCount() const { return static_cast<unsigned int>(layout_.lines.size()); }
    // Where a line starts, in the label's space: x from the horizontal
    // alignment, y of the line's top edge from the vertical alignment.
    Point getLineOrigin(unsigned int line) const;

protected:
    Label();
    void relayout();

    std::string text_;
    std::string fontName_ = "Helvetica";
    float fontSize_ = kDefaultFontSize;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::Left;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
    TextLayout layout_;
};

}  // namespace eng
