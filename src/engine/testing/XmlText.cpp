/*
 * Turns text and floats into the form that the XML-writing test builders put in their output.
 * Escaping goes through the input once, so an ampersand it adds is not escaped again.
 */
#include "engine/testing/XmlText.h"

#include <cstdio>

namespace eng {
namespace testing {

std::string xmlEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            // A raw line break in an attribute would be read back as a space; the character
            // reference survives parsing.
            case '\n': out += "&#10;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string xmlNumber(float value) {
    char buffer[32];
    // %g keeps six significant digits and drops trailing zeros: 840.0f gives "840", 1234.567f
    // gives "1234.57".
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

}  // namespace testing
}  // namespace eng
