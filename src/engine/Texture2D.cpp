/*
 * Builds size-only textures from an image or from measured text. Each factory allocates an object,
 * runs the matching init and hands the object to autorelease only when init succeeds; a failed one
 * is deleted on the spot and the caller gets null. The init methods check their input before they
 * write a field, so a refused call leaves the object as it was.
 */
#include "engine/Texture2D.h"

#include <cmath>

#include "engine/Image.h"
#include "engine/TextMetrics.h"

namespace eng {

Texture2D* Texture2D::createWithImage(Image* image) {
    Texture2D* t = new Texture2D;
    if (!t->initWithImage(image)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

Texture2D* Texture2D::createWithString(const std::string& text, const std::string& fontName, float fontSize) {
    return createWithString(text, fontName, fontSize, Size(), TextHAlignment::Center, TextVAlignment::Top);
}

Texture2D* Texture2D::createWithString(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions, TextHAlignment hAlignment,
                                       TextVAlignment vAlignment) {
    Texture2D* t = new Texture2D;
    if (!t->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

bool Texture2D::initWithImage(Image* image) {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return false;
    pixelsWide_ = image->getWidth();
    pixelsHigh_ = image->getHeight();
    filePath_ = image->getFilePath();
    return true;
}

bool Texture2D::initWithString(const std::string& text, const std::string&, float fontSize, const Size& dimensions,
                               TextHAlignment, TextVAlignment) {
    if (fontSize <= 0.0f) return false;
    TextLayout layout = TextMetrics::layout(text, fontSize, dimensions.width);
    // Each axis is chosen on its own: dimensions of 200 by 0 with a text 37.2 high give 200 by 38
    // pixels.
    float w = dimensions.width > 0.0f ? dimensions.width : layout.size.width;
    float h = dimensions.height > 0.0f ? dimensions.height : layout.size.height;
    // The small tolerance keeps float noise from adding a pixel: 64.00005 gives 64, while 64.01
    // gives 65.
    pixelsWide_ = static_cast<int>(std::ceil(w - 1e-4f));
    pixelsHigh_ = static_cast<int>(std::ceil(h - 1e-4f));
    text_ = text;
    return true;
}

}  // namespace eng
