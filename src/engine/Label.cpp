/*
 * Keeps a text with its font settings and derives the line layout and the content size from them.
 * Whatever changes the text, font size or dimensions ends in relayout(), so layout and size stay
 * in step. The alignments take no part in that: getLineOrigin() reads them when asked, so changing
 * one needs no new layout.
 */
#include "engine/Label.h"

namespace eng {

Label::Label() { anchorPoint_ = Point(0.5f, 0.5f); }

Label* Label::create() { return create("", "Helvetica", kDefaultFontSize); }

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextHAlignment::Left, TextVAlignment::Top);
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize,
                     const Size& dimensions, TextHAlignment hAlignment) {
    return create(text, fontName, fontSize, dimensions, hAlignment, TextVAlignment::Top);
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize,
                     const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* l = new Label;
    l->text_ = text;
    l->fontName_ = fontName;
    // A size of 0 or less becomes the default here, whereas setFontSize ignores such a value and
    // keeps the current size.
    l->fontSize_ = fontSize > 0.0f ? fontSize : kDefaultFontSize;
    l->dimensions_ = dimensions;
    l->hAlignment_ = hAlignment;
    l->vAlignment_ = vAlignment;
    l->relayout();
    l->autorelease();
    return l;
}

void Label::setString(const std::string& text) {
    text_ = text;
    relayout();
}

void Label::setFontSize(float fontSize) {
    if (fontSize <= 0.0f) return;
    fontSize_ = fontSize;
    relayout();
}

void Label::setDimensions(const Size& dimensions) {
    dimensions_ = dimensions;
    relayout();
}

void Label::relayout() {
    layout_ = TextMetrics::layout(text_, fontSize_, dimensions_.width);
    float w = dimensions_.width > 0.0f ? dimensions_.width : layout_.size.width;
    float h = dimensions_.height > 0.0f ? dimensions_.height : layout_.size.height;
    setContentSize(Size(w, h));
}

Point Label::getLineOrigin(unsigned int line) const {
    if (line >= layout_.lines.size()) return Point();
    float w = contentSize_.width;
    float lineWidth = layout_.lineWidths[line];
    float x = 0.0f;
    if (hAlignment_ == TextHAlignment::Center) x = (w - lineWidth) / 2.0f;
    if (hAlignment_ == TextHAlignment::Right) x = w - lineWidth;
    float block = layout_.size.height;
    float top = contentSize_.height;
    if (vAlignment_ == TextVAlignment::Center) top = (contentSize_.height + block) / 2.0f;
    if (vAlignment_ == TextVAlignment::Bottom) top = block;
    return Point(x, top - layout_.lineHeight * static_cast<float>(line));
}

}  // namespace eng
