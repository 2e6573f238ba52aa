/*
 * Reads a font size from a bitmap font description and shows the text as one child sprite per
 * letter. Changes to font, text, width or alignment go through rebuildLetters(), which throws the
 * sprites away and makes them anew, so no pointer to a letter should be kept across such a call.
 * Colour and opacity changes keep the sprites and are passed on to them.
 */
#include "engine/LabelBMFont.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextMetrics.h"

namespace eng {
namespace {

// The value of `key=` on the first line starting with `tag`, or 0.
float fntValue(const std::string& content, const std::string& tag, const std::string& key) {
    std::istringstream lines(content);
    std::string line;
    while (std::getline(lines, line)) {
        // The space after the tag keeps a longer word with the same beginning from matching. The
        // one before the key below does the same for a key that merely ends in the wanted name.
        if (line.compare(0, tag.size() + 1, tag + " ") != 0) continue;
        size_t pos = line.find(" " + key + "=");
        if (pos == std::string::npos) return 0.0f;
        // The 2 skips that space and the equals sign. The sign of the number is dropped, so
        // "size=-32" gives 32, and a value that is no number gives 0.
        return std::fabs(std::strtof(line.c_str() + pos + key.size() + 2, nullptr));
    }
    return 0.0f;
}

}  // namespace

LabelBMFont::LabelBMFont() { anchorPoint_ = Point(0.5f, 0.5f); }

LabelBMFont* LabelBMFont::create() {
    LabelBMFont* l = new LabelBMFont;
    l->autorelease();
    return l;
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fontFile, float width,
                                 TextHAlignment alignment) {
    LabelBMFont* l = create();
    l->width_ = width;
    l->alignment_ = alignment;
    // create() has already autoreleased the label, so it must not be deleted here.
    if (!l->setFntFile(fontFile)) return nullptr;
    l->setString(text);
    return l;
}

bool LabelBMFont::setFntFile(const std::string& fontFile) {
    std::string content;
    FileUtils* files = FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(fontFile);
    if (!files->readFile(full, content)) {
        log("[ERROR] bitmap font %s: the file cannot be read (%s)", fontFile.c_str(), full.c_str());
        return false;
    }
    float size = fntValue(content, "info", "size");
    // With "lineHeight=48" and no usable size, the font size becomes 40.
    if (size <= 0.0f) size = fntValue(content, "common", "lineHeight") / 1.2f;
    if (size <= 0.0f) {
        log("[ERROR] bitmap font %s: no size in its info or common line", fontFile.c_str());
        return false;
    }
    // Both failures return above this point, so a label that already had a font keeps it along
    // with its letters.
    fontFile_ = fontFile;
    fontSize_ = size;
    rebuildLetters();
    return true;
}

void LabelBMFont::setString(const std::string& text) {
    text_ = text;
    rebuildLetters();
}

void LabelBMFont::setWidth(float width) {
    width_ = width;
    rebuildLetters();
}

void LabelBMFont::setAlignment(TextHAlignment alignment) {
    alignment_ = alignment;
    rebuildLetters();
}

void LabelBMFont::setColor(const Color3B& color) {
    NodeRGBA::setColor(color);
    // The cast relies on the children being the sprites made by rebuildLetters(). A child of
    // another type must not be added to this label.
    for (Ref* r : *children_) static_cast<Sprite*>(r)->setColor(color);
}

void LabelBMFont::setOpacity(uint8_t opacity) {
    NodeRGBA::setOpacity(opacity);
    for (Ref* r : *children_) static_cast<Sprite*>(r)->setOpacity(opacity);
}

void LabelBMFont::rebuildLetters() {
    removeAllChildrenWithCleanup(true);
    // Without a font there is nothing to measure with; the text is kept and its letters appear
    // once setFntFile succeeds.
    if (fontSize_ <= 0.0f) {
        setContentSize(Size());
        return;
    }
    TextLayout layout = TextMetrics::layout(text_, fontSize_, width_);
    float labelWidth = width_ > 0.0f ? width_ : layout.size.width;
    setContentSize(Size(labelWidth, layout.size.height));
    int tag = 0;
    for (size_t line = 0; line < layout.lines.size(); ++line) {
        float x = 0.0f;
        if (alignment_ == TextHAlignment::Center) x = (labelWidth - layout.lineWidths[line]) / 2.0f;
        if (alignment_ == TextHAlignment::Right) x = labelWidth - layout.lineWidths[line];
        float top = layout.size.height - layout.lineHeight * static_cast<float>(line);
        for (uint32_t cp : TextMetrics::decodeUtf8(layout.lines[line])) {
            float w = TextMetrics::characterWidth(cp, fontSize_);
            Sprite* letter = Sprite::create();
            letter->setContentSize(Size(w, layout.lineHeight));
            // The position is the middle of the letter's box. In a label 100 wide, a centred line
            // of 60 starts at x = 20, so a first letter 10 wide sits at 25 and x moves on to 30.
            letter->setPosition(x + w / 2.0f, top - layout.lineHeight / 2.0f);
            // New sprites know nothing of earlier setColor and setOpacity calls, so the label's
            // current values are copied to them.
            letter->setColor(color_);
            letter->setOpacity(opacity_);
            addChild(letter, 0, tag++);
            x += w;
        }
    }
}

}  // namespace eng
