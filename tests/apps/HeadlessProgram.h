#pragma once
// Runs the headless program as a process of its own, for the tests of its
// command line and output.
#include <string>

namespace headlesstest {

// Runs the program with `arguments` (and `environment`, assignments such as
// "NAME=value", in front of it) and answers what it printed on both of its
// outputs; `status` gets its wait status.
std::string run(const std::string& arguments, int& status, const std::string& environment = std::string());

inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace headlesstest
