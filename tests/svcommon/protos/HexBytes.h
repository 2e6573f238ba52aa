// Byte strings written as hex ("08 01 12 00") and back, for wire vectors.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

namespace svtest {

// Spaces are skipped wherever they stand, so "0801" and "08 01" give the same two bytes. A digit
// left without a partner throws.
inline std::string bytes(const std::string& hex) {
    std::string out;
    std::string digits;
    for (char c : hex) {
        if (c == ' ') continue;
        digits.push_back(c);
        if (digits.size() == 2) {
            out.push_back(static_cast<char>(std::stoi(digits, nullptr, 16)));
            digits.clear();
        }
    }
    if (!digits.empty()) throw std::invalid_argument("odd hex: " + hex);
    return out;
}

// Reading each character as unsigned keeps a byte such as 0x90 at two digits, since a negative
// value would print as FFFFFF90.
inline std::string hex(const std::string& data) {
    std::string out;
    char byte[4];
    for (unsigned char c : data) {
        std::snprintf(byte, sizeof byte, "%02X", c);
        if (!out.empty()) out.push_back(' ');
        out += byte;
    }
    return out;
}

}  // namespace svtest
