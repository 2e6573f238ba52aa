#pragma once
// Zip archives for tests, written with minizip's zip writer.
#include <string>
#include <utility>
#include <vector>

namespace eng {
namespace testing {

// The bytes of a zip archive holding the entries in order, each (name,
// content), deflated; a name ending with "/" is a folder entry. Any name is
// written as it is given, hostile ones included.
std::string buildZip(const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace testing
}  // namespace eng
