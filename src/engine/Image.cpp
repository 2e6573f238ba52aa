/*
 * Finds the pixel size of a PNG or JPEG by reading its header bytes. initWithImageFile loads the
 * bytes and passes them to initWithImageData, which calls readSize; that tries PNG first, then
 * JPEG. The readers check lengths before they read and set their outputs only on success, so bytes
 * that fail leave the image's format and size as they were.
 */
#include "engine/Image.h"

#include <cstring>
#include <memory>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng {
namespace {

unsigned int be16(const unsigned char* p) { return (static_cast<unsigned int>(p[0]) << 8) | p[1]; }

// The bytes are widened before shifting, since a first byte of 0x80 or more would not fit a signed
// int when moved up 24 bits. 00 00 01 00 gives 256.
unsigned long be32(const unsigned char* p) {
    return (static_cast<unsigned long>(p[0]) << 24) | (static_cast<unsigned long>(p[1]) << 16) |
           (static_cast<unsigned long>(p[2]) << 8) | p[3];
}

bool readPng(const unsigned char* data, size_t size, int& width, int& height) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // 24 bytes cover the 8-byte signature, the chunk's length and type (4 each), and the width and
    // height at 16 and 20.
    if (size < 24 || std::memcmp(data, kSignature, 8) != 0) return false;
    if (std::memcmp(data + 12, "IHDR", 4) != 0) return false;
    unsigned long w = be32(data + 16);
    unsigned long h = be32(data + 20);
    if (w == 0 || h == 0 || w > 0x7fffffffUL || h > 0x7fffffffUL) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Start-of-frame markers carry the size: C0 to CF except C4 (huffman tables),
// C8 (reserved) and CC (arithmetic coding conditions).
bool isStartOfFrame(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments until one carries the size. After FF E0 at 2, pos is 4; a length of 16 leads
// to the next marker at 20, because the length counts its own two bytes.
bool readJpeg(const unsigned char* data, size_t size, int& width, int& height) {
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) return false;
    size_t pos = 2;
    while (pos + 1 < size) {
        if (data[pos] != 0xFF) return false;
        unsigned char marker = data[pos + 1];
        if (marker == 0xFF) {  // fill byte
            ++pos;
            continue;
        }
        pos += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) return false;                 // end or scan before any frame
        if (pos + 2 > size) return false;
        unsigned int length = be16(data + pos);
        if (length < 2 || pos + length > size) return false;
        if (isStartOfFrame(marker)) {
            // Seven bytes hold the length (2), the sample precision (1), the height (2) and the
            // width (2), with the height first.
            if (length < 7) return false;
            unsigned int h = be16(data + pos + 3);
            unsigned int w = be16(data + pos + 5);
            if (w == 0 || h == 0) return false;
            width = static_cast<int>(w);
            height = static_cast<int>(h);
            return true;
        }
        pos += length;
    }
    return false;
}

}  // namespace

Image* Image::create() {
    Image* i = new Image;
    i->autorelease();
    return i;
}

bool Image::readSize(const unsigned char* data, size_t size, Format& format, int& width, int& height) {
    if (!data) return false;
    if (readPng(data, size, width, height)) {
        format = Format::Png;
        return true;
    }
    if (readJpeg(data, size, width, height)) {
        format = Format::Jpeg;
        return true;
    }
    return false;
}

bool Image::initWithImageFile(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();
    std::string full = files->fullPathForFilename(path);
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(files->getFileData(full, "rb", &size));
    if (!data) {
        log("[ERROR] image %s: the file cannot be read (%s)", path.c_str(), full.c_str());
        return false;
    }
    // Set before the bytes are parsed, so that initWithImageData finds a path and keeps the full
    // one. The log still uses the name the caller gave.
    path_ = full;
    return initWithImageData(data.get(), size, path);
}

bool Image::initWithImageData(const unsigned char* data, size_t size, const std::string& name) {
    Format format = Format::Unknown;
    int w = 0, h = 0;
    if (!readSize(data, size, format, w, h)) {
        log("[ERROR] image %s: not a PNG or JPEG file with a readable size", name.c_str());
        return false;
    }
    format_ = format;
    width_ = w;
    height_ = h;
    // For an image made from memory, the name also becomes its file path.
    if (path_.empty()) path_ = name;
    return true;
}

}  // namespace eng
