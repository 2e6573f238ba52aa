#pragma once
// An image file of the app, as far as a headless engine needs it: its format
// and its size in pixels, read from the file's own header (the PNG IHDR chunk,
// or the JPEG start-of-frame segment). Pixels are not decoded.
#include <string>

#include "engine/Ref.h"

namespace eng {

class Image : public Ref {
public:
    enum class Format { Unknown, Png, Jpeg };

    static Image* create();

    // Reads the header of the file (a name relative to the resource root or a
    // full path). False, with one log line, when the file is missing or is not
    // a PNG or JPEG file with a readable size.
    bool initWithImageFile(const std::string& path);
    // Same from bytes already in memory; `name` only appears in the log.
    bool initWithImageData(const unsigned char* data, size_t size, const std::string& name);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Format getFormat() const { return format_; }
    const std::string& getFilePath() const { return path_; }

    // The size in a header, without logging; false when the bytes are not a PNG or JPEG header.
    static bool readSize(const unsigned char* data, size_t size, Format& format, int& width, int& height);

private:
    Image() = default;

    int width_ = 0;
    int height_ = 0;
    Format format_ = Format::Unknown;
    std::string path_;
};

}  // namespace eng
