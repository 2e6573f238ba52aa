#pragma once
// A label in a bitmap font: one child sprite per letter shown, tagged 0, 1,
// 2 ... in reading order, each as large as the engine's text rule makes the
// letter (TextMetrics.h) at the font's size. The font file is the bitmap
// font's text description; its "info" line gives the size ("size=N"; without
// it, the "common" line's "lineHeight=N" / 1.2). A width above 0 wraps the text.
// Its anchor is its centre.
#include <string>

#include "engine/LabelProtocol.h"
#include "engine/NodeRGBA.h"
#include "engine/TextAlignment.h"

namespace eng {

class LabelBMFont : public NodeRGBA, public LabelProtocol {
public:
    // Without a font (one can be set later).
    static LabelBMFont* create();
    // Null, with one log line, when the font file cannot be read or gives no size.
    static LabelBMFont* create(const std::string& text, const std::string& fontFile, float width = 0.0f,
                               TextHAlignment alignment = TextHAlignment::Left);

    bool setFntFile(const std::string& fontFile);
    const std::string& getFntFile() const { return fontFile_; }
    float getFontSize() const { return fontSize_; }
    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }
    void setWidth(float width);
    void setAlignment(TextHAlignment alignment);

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

private:
    LabelBMFont();
    void rebuildLetters();

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 0.0f;
    float width_ = 0.0f;
    TextHAlignment alignment_ = TextHAlignment::Left;
};

}  // namespace eng
