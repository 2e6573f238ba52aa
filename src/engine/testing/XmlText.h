#pragma once
// Escaping of text for XML attribute values and element text, and numbers.
#include <string>

namespace eng {
namespace testing {

std::string xmlEscape(const std::string& text);
// A number as the files under test write it: the shortest form ("12", "-3.5").
std::string xmlNumber(float value);

}  // namespace testing
}  // namespace eng
