/*
 * Makes zip archives in memory and can alter what they declare afterwards. buildZip lets minizip
 * write to a temporary file and reads the bytes back; declareEntry then finds an entry from the
 * end of such an archive and overwrites its size and CRC fields in place.
 */
#include "engine/testing/ZipBuilder.h"

#include <minizip/zip.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace eng {
namespace testing {

namespace {

// The casts through unsigned char stop bytes from 0x80 up being sign-extended into the higher
// bits. Callers check the range first.
uint32_t Read16(const std::string& bytes, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

uint32_t Read32(const std::string& bytes, size_t at) { return Read16(bytes, at) | Read16(bytes, at + 2) << 16; }

void Write32(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

// Goes from the end record to the central directory, steps to the wanted entry and follows its
// offset to the local header. Nothing is written until each check has passed, so on false the
// archive is unchanged.
bool declareEntry(std::string& zip, size_t index, uint32_t unpackedSize, uint32_t crc) {
    // The end record (no archive comment): entry count and central directory offset.
    if (zip.size() < 22 || zip.compare(zip.size() - 22, 4, "PK\x05\x06") != 0) return false;
    const size_t end = zip.size() - 22;
    if (index >= Read16(zip, end + 10)) return false;
    size_t central = Read32(zip, end + 16);
    for (size_t i = 0; i < index; ++i) {
        if (central + 46 > end) return false;
        // A central header is 46 bytes plus name, extra field and comment: a five-letter name with
        // neither of the others moves on by 51.
        central += 46 + Read16(zip, central + 28) + Read16(zip, central + 30) + Read16(zip, central + 32);
    }
    if (central + 46 > end || zip.compare(central, 4, "PK\x01\x02") != 0) return false;
    const size_t local = Read32(zip, central + 42);
    if (local + 30 > central || zip.compare(local, 4, "PK\x03\x04") != 0) return false;
    Write32(zip, central + 16, crc);
    Write32(zip, central + 24, unpackedSize);
    Write32(zip, local + 14, crc);
    Write32(zip, local + 22, unpackedSize);
    return true;
}

std::string buildZip(const std::vector<std::pair<std::string, std::string>>& entries, ZipMethod method) {
    char path[] = "/tmp/zipbuilder-XXXXXX";
    int fd = ::mkstemp(path);
    if (fd < 0) return std::string();
    ::close(fd);
    zipFile zip = zipOpen(path, APPEND_STATUS_CREATE);
    if (!zip) {
        std::remove(path);
        return std::string();
    }
    for (const auto& entry : entries) {
        zip_fileinfo info{};
        const int compression = method == ZipMethod::Stored ? 0 : Z_DEFLATED;
        const int level = method == ZipMethod::Stored ? 0 : 6;
        if (zipOpenNewFileInZip(zip, entry.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, compression, level) !=
            ZIP_OK) {
            // An entry minizip refuses is left out, and the rest are still written.
            continue;
        }
        if (!entry.second.empty()) {
            zipWriteInFileInZip(zip, entry.second.data(), static_cast<unsigned>(entry.second.size()));
        }
        zipCloseFileInZip(zip);
    }
    // Closing writes the central directory, so the file can't be read back before this.
    zipClose(zip, nullptr);
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::remove(path);
    return bytes;
}

}  // namespace testing
}  // namespace eng
