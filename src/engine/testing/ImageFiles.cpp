/*
 * Makes image bytes of a chosen size in memory for tests: a whole PNG built from chunks, and a
 * JPEG that has headers but no pixel data. Both store their numbers high byte first through put32
 * and put16.
 */
#include "engine/testing/ImageFiles.h"

#include <zlib.h>

#include <vector>

#include "engine/testing/TempFolders.h"

namespace eng {
namespace testing {
namespace {

// Shifting gives the same bytes whatever the machine's own byte order: 300 becomes 00 00 01 2C.
void put32(std::string& out, unsigned long v) {
    out.push_back(static_cast<char>((v >> 24) & 0xFF));
    out.push_back(static_cast<char>((v >> 16) & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
    out.push_back(static_cast<char>(v & 0xFF));
}

void put16(std::string& out, unsigned int v) {
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
    out.push_back(static_cast<char>(v & 0xFF));
}

// The length counts `data` alone, while the checksum covers the type and the data together. `type`
// must have at least four characters. An empty chunk such as IEND still takes 12 bytes: length,
// type and checksum.
void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, data.size());
    std::string typed = std::string(type, 4) + data;
    out += typed;
    uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    put32(out, crc);
}

}  // namespace

std::string pngBytes(int width, int height) {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    put32(header, static_cast<unsigned long>(width));
    put32(header, static_cast<unsigned long>(height));
    // The length is passed because the literal holds zero bytes, at which the plain constructor
    // would stop.
    header += std::string("\x08\x00\x00\x00\x00", 5);  // 8-bit greyscale, no interlace
    chunk(out, "IHDR", header);
    // Each row: filter byte 0, then one byte per pixel.
    std::vector<unsigned char> raw;
    // A row takes width + 1 bytes, so an image of 4 by 3 has 15 raw bytes.
    raw.reserve(static_cast<size_t>(height) * (static_cast<size_t>(width) + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), static_cast<size_t>(width), 0x80);
    }
    // compressBound gives the worst case for the buffer; compress2 then lowers packedSize to the
    // bytes really written, and only those go into the chunk.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9);
    chunk(out, "IDAT", std::string(reinterpret_cast<const char*>(packed.data()), packedSize));
    chunk(out, "IEND", std::string());
    return out;
}

std::string jpegHeaderBytes(int width, int height) {
    std::string out("\xFF\xD8", 2);
    // An application segment first, as real files have, so the reader must skip it.
    out += std::string("\xFF\xE0", 2);
    // A segment's length includes its own two bytes: 2 + 14 = 16.
    put16(out, 16);
    out += std::string("JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00", 14);
    out += std::string("\xFF\xC0", 2);
    // Again with the length itself: 2 + 1 for precision + 2 for height + 2 for width + 1 for the
    // count + 3 for the component = 11. Height comes before width here, the reverse of the PNG
    // header.
    put16(out, 11);
    out.push_back(8);  // precision
    put16(out, static_cast<unsigned int>(height));
    put16(out, static_cast<unsigned int>(width));
    out.push_back(1);  // one component
    out += std::string("\x01\x11\x00", 3);
    out += std::string("\xFF\xD9", 2);
    return out;
}

std::string writePng(const TempFolders& folders, const std::string& relativePath, int width, int height) {
    return folders.writeResource(relativePath, pngBytes(width, height));
}

}  // namespace testing
}  // namespace eng
