#pragma once
// Escaping of text for XML attribute values and element text.
#include <string>

namespace eng {
namespace testing {

std::string xmlEscape(const std::string& text);

}  // namespace testing
}  // namespace eng
