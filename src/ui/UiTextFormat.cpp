/*
 * Fills a format with typed arguments through snprintf, one conversion at a time. FormatUiText
 * copies plain characters, has readConversion take a conversion apart, asks fits whether the next
 * argument is of its kind, and only then lets convert print it. A failure at any point gives up
 * the partial result and returns the format whole.
 */
#include "ui/UiTextFormat.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/Log.h"
#include "ui/UiText.h"

namespace {

// One conversion of a format: the spec to hand to snprintf without its
// length modifier, and what it converts.
struct Conversion {
    // For "%05ld" this holds "%05": the letter is kept apart, so that convert can put its own
    // length modifier before it.
    std::string spec;  // "%" flags width precision, then the conversion letter
    char letter = 0;
};

// Reads the conversion that starts at format[at] == '%'; false when it is not
// one this formatter accepts. `at` ends after it.
bool readConversion(const std::string& format, size_t& at, Conversion& out) {
    // Works on a copy, so `at` stays on the '%' when the conversion is refused.
    size_t i = at + 1;
    std::string spec = "%";
    while (i < format.size() && std::strchr("-+ #0", format[i])) spec += format[i++];
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') spec += format[i++];
    if (i < format.size() && format[i] == '.') {
        spec += format[i++];
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') spec += format[i++];
    }
    while (i < format.size() && (format[i] == 'h' || format[i] == 'l')) ++i;
    if (i >= format.size() || !std::strchr("diuoxXfFeEgGs%", format[i])) return false;
    out.letter = format[i];
    out.spec = spec;
    at = i + 1;
    return true;
}

bool isInteger(char letter) { return std::strchr("diuoxX", letter) != nullptr; }

// Tries 64 bytes first, then the exact size. snprintf returns the length without the terminator: a
// text of 100 characters gives 100, the buffer grows to 101 and the second attempt succeeds. A
// negative result gives an empty text.
std::string convert(const Conversion& c, const UiFormatArg& arg) {
    std::string spec = c.spec;
    std::vector<char> out(64);
    for (int attempt = 0; attempt < 2; ++attempt) {
        int n = 0;
        if (isInteger(c.letter)) {
            // The argument is a long long, so the modifier must be "ll" whatever the text wrote:
            // "%5d" is printed as "%5lld".
            const std::string full = spec + "ll" + c.letter;
            n = std::snprintf(out.data(), out.size(), full.c_str(), arg.integer());
        } else if (c.letter == 's') {
            const std::string full = spec + 's';
            n = std::snprintf(out.data(), out.size(), full.c_str(), arg.text().c_str());
        } else {
            const std::string full = spec + c.letter;
            n = std::snprintf(out.data(), out.size(), full.c_str(), arg.number());
        }
        if (n < 0) return std::string();
        if (static_cast<size_t>(n) < out.size()) return std::string(out.data(), static_cast<size_t>(n));
        out.resize(static_cast<size_t>(n) + 1);
    }
    return std::string();
}

// Must hold before convert is called, because snprintf reads its argument by the letter alone.
bool fits(const Conversion& c, const UiFormatArg& arg) {
    if (c.letter == 's') return arg.kind() == UiFormatArg::Kind::Text;
    if (isInteger(c.letter)) return arg.kind() == UiFormatArg::Kind::Integer;
    return arg.kind() != UiFormatArg::Kind::Text;
}

}  // namespace

std::string FormatUiText(const std::string& format, std::initializer_list<UiFormatArg> args) {
    std::string result;
    const UiFormatArg* next = args.begin();
    for (size_t at = 0; at < format.size();) {
        if (format[at] != '%') {
            result += format[at++];
            continue;
        }
        Conversion c;
        if (!readConversion(format, at, c)) {
            eng::log("[ERROR] ui text \"%s\": a conversion this text cannot take", format.c_str());
            return format;
        }
        // Takes no argument, so `next` stays.
        if (c.letter == '%') {
            result += '%';
            continue;
        }
        // The end is tested first, since fits reads the argument.
        if (next == args.end() || !fits(c, *next)) {
            eng::log("[ERROR] ui text \"%s\": its conversions do not fit the %zu values given", format.c_str(),
                     args.size());
            return format;
        }
        result += convert(c, *next++);
    }
    return result;
}

std::string FormatUiTextKey(const char* key, std::initializer_list<UiFormatArg> args) {
    // An empty text has no conversions, so it stays empty without a log line.
    return FormatUiText(UiText(key), args);
}
