/*
 * Walks the format once with a look at the next character, and builds the output from copied
 * characters and the values' ready-made texts.
 */
#include "ui/TextFormat.h"

std::string TextFormat::Format(const std::string& format, const std::vector<Value>& values) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        const char kind = i + 1 < format.size() ? format[i + 1] : '\0';
        if (c != '%') {
            out += c;
        } else if (kind == '%') {
            out += '%';
            ++i;
        } else if ((kind == 'd' || kind == 'i' || kind == 's') && next < values.size()) {
            out += values[next++].text;
            ++i;
        } else {
            // The letter follows in the next pass, so "%5d" comes out unchanged.
            out += c;
        }
    }
    return out;
}
