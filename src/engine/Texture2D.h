#pragma once
// A texture: the size in pixels of a picture loaded from an image file, or of
// a text rendered into it. Headless, no pixels are kept; one texture pixel is
// one point.
#include <string>

#include "engine/Ref.h"
#include "engine/Size.h"
#include "engine/TextAlignment.h"

namespace eng {

class Image;

class Texture2D : public Ref {
public:
    // A texture of the image's size; null when `image` is null.
    static Texture2D* createWithImage(Image* image);
    // A texture holding the text, of the size the text measures (TextMetrics),
    // rounded up to whole pixels; with dimensions above 0 those give the size
    // and the text wraps at their width.
    static Texture2D* createWithString(const std::string& text, const std::string& fontName, float fontSize);
    static Texture2D* createWithString(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions, TextHAlignment hAlignment,
                                       TextVAlignment vAlignment);

    bool initWithImage(Image* image);
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    Size getContentSize() const {
        return Size(static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_));
    }
    // The image file the texture was loaded from (its full path); empty for text.
    const std::string& getFilePath() const { return filePath_; }
    // The text of a rendered string; empty for images.
    const std::string& getText() const { return text_; }

private:
    friend class TextureCache;  // makes the textures it alone owns
    Texture2D() = default;

    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    std::string filePath_;
    std::string text_;
};

}  // namespace eng
