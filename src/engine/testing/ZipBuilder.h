#pragma once
// Zip archives for tests, written with minizip's zip writer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace eng {
namespace testing {

enum class ZipMethod { Deflated, Stored };

// The bytes of a zip archive holding the entries in order, each (name,
// content), deflated unless stored is asked for; a name ending with "/" is a
// folder entry. Any name is written as it is given, hostile ones included.
std::string buildZip(const std::vector<std::pair<std::string, std::string>>& entries,
                     ZipMethod method = ZipMethod::Deflated);

// Rewrites what entry `index` of the archive declares, in its local header and
// in the central directory alike: its unpacked size and its CRC (its packed
// bytes stay as they are). False when the archive has no such entry.
bool declareEntry(std::string& zip, size_t index, uint32_t unpackedSize, uint32_t crc);

}  // namespace testing
}  // namespace eng
