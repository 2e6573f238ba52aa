/*
 * Works on text byte by byte and keeps no state between calls. UTF-8 characters are told apart by
 * their lead and continuation bytes alone, without validating the text. The path splitters
 * normalise a copy, cut it at the last "/" and hand the rest to SplitFile when the extension is
 * wanted too. Of the integer readers, ToInt32 clamps and cannot tell a missing number from 0,
 * while ParseInt32 reports failure.
 */
#include "base/utils/StringTool.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }
}

std::string StringTool::TrimLeft(const std::string& text, char ch) { return TrimLeft(text, std::string(1, ch)); }

std::string StringTool::TrimLeft(const std::string& text, const std::string& set) {
    size_t first = text.find_first_not_of(set);
    // Text made up wholly of characters from the set has no first position to keep and trims to
    // nothing.
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string StringTool::TrimRight(const std::string& text, char ch) { return TrimRight(text, std::string(1, ch)); }

std::string StringTool::TrimRight(const std::string& text, const std::string& set) {
    size_t last = text.find_last_not_of(set);
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string StringTool::LeftSubString(const std::string& text, size_t n) { return text.substr(0, n); }

std::string StringTool::RightSubString(const std::string& text, size_t n) {
    // The length test comes first because the unsigned subtraction would wrap for a larger n.
    return n >= text.size() ? text : text.substr(text.size() - n);
}

std::string StringTool::MidSubString(const std::string& text, size_t start) {
    // substr throws when the start lies beyond the end, so such a start is answered with an empty
    // text instead.
    return start >= text.size() ? std::string() : text.substr(start);
}

std::string StringTool::MidSubString(const std::string& text, size_t start, size_t count) {
    return start >= text.size() ? std::string() : text.substr(start, count);
}

char* StringTool::CopyToBuffer(const std::string& text, size_t* size) {
    // `size` is not written here; the caller's value stays.
    if (text.empty()) return nullptr;
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    if (size) *size = text.size() + 1;
    return copy;
}

int StringTool::NormalizePath(std::string& path) {
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    // The whole path is searched, folder names included: "res/ui.png" answers 7, and "a.b/c"
    // answers 2 and gets no final "/".
    size_t dot = path.rfind('.');
    if (dot == std::string::npos) {
        path += "/";
        return -1;
    }
    return static_cast<int>(dot + 1);
}

void StringTool::SplitFile(const std::string& path, std::string& name, std::string& ext) {
    size_t dot = path.rfind('.');
    if (dot == std::string::npos) {
        name = path;
        return;
    }
    name = path.substr(0, dot);
    ext = path.substr(dot + 1);
}

void StringTool::SplitPath(const std::string& path, std::string& dir, std::string& file) {
    std::string normal = path;
    NormalizePath(normal);
    size_t slash = normal.rfind('/');
    if (slash == std::string::npos) {
        // Without a "/" `dir` is not assigned and keeps what the caller had in it.
        file = normal;
    } else {
        dir = normal.substr(0, slash + 1);
        file = normal.substr(slash + 1);
    }
    if (file.empty()) file = path;
}

void StringTool::SplitPath(const std::string& path, std::string& dir, std::string& name, std::string& ext) {
    std::string file;
    SplitPath(path, dir, file);
    SplitFile(file, name, ext);
}

int StringTool::ToInt32(const std::string& text) {
    // strtoll stops at the long long limits on overflow, so even a far longer number still clamps
    // to the correct end below.
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

bool StringTool::ParseInt32(const char* text, int& out) {
    if (!text) return false;
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    // The prefix is looked for before any sign, so "-0x10" takes the decimal branch, stops at the
    // "x" and reads as 0.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        p += 2;
        unsigned long long value = 0;  // "0x" without digits reads as 0, as the XML reader does
        for (;; ++p) {
            int d;
            if (*p >= '0' && *p <= '9') {
                d = *p - '0';
            } else if (*p >= 'a' && *p <= 'f') {
                d = *p - 'a' + 10;
            } else if (*p >= 'A' && *p <= 'F') {
                d = *p - 'A' + 10;
            } else {
                break;
            }
            value = value * 16 + static_cast<unsigned long long>(d);
            // Testing after each digit keeps `value` small enough never to overflow, however many
            // digits follow.
            if (value > 0xFFFFFFFFULL) return false;
        }
        // The 32 bits are kept as they are, so "0xFFFFFFFF" gives -1.
        out = static_cast<int>(static_cast<uint32_t>(value));
        return true;
    }
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    long long value = 0;
    int digits = 0;
    for (; *p >= '0' && *p <= '9'; ++p, ++digits) {
        value = value * 10 + (*p - '0');
        // 2147483648 has to pass here because it is valid with a minus sign; the range test after
        // the sign is applied refuses the positive one.
        if (value > 2147483648LL) return false;
    }
    if (digits == 0) return false;
    if (negative) value = -value;
    if (value > INT_MAX || value < INT_MIN) return false;
    out = static_cast<int>(value);
    return true;
}

float StringTool::ToFloat(const std::string& text) { return static_cast<float>(std::atof(text.c_str())); }

int StringTool::GetCharPosWithCount(const std::string& text, int index, char ch) {
    int length = static_cast<int>(text.size());
    if (text.empty() || index < 0 || index >= length) return -1;
    if (text[static_cast<size_t>(index)] == ch) return index + 1;
    // Looks for the next byte that starts a character: in the bytes C3 A9 61, index 0 answers 2. A
    // continuation byte equal to `ch` ends the search early, at its own position.
    for (int i = index + 1; i < length; ++i) {
        unsigned char b = static_cast<unsigned char>(text[static_cast<size_t>(i)]);
        if (isContinuation(b)) {
            if (static_cast<char>(b) == ch) return i;
        } else {
            return i;
        }
    }
    return length;
}

int StringTool::Get_strlen_utf8_c(const std::string& text) {
    int count = 0;
    for (unsigned char b : text) {
        if (!isContinuation(b)) ++count;
    }
    return count;
}

size_t StringTool::Utf8CharLength(unsigned char lead) {
    // ASCII and stray continuation bytes both count as one byte. The answer is never 0, which
    // Get_SingleStr_ForStrs relies on to move forward.
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

std::vector<std::string> StringTool::Get_SingleStr_ForStrs(const std::string& text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        size_t n = Utf8CharLength(static_cast<unsigned char>(text[i]));
        if (i + n > text.size()) n = text.size() - i;  // cut short by the end of the text
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

void StringTool::SplitString(const std::string& text, const std::string& separator, std::vector<std::string>& list) {
    list.clear();
    // An empty separator would be found at `i` every time without advancing it, so the loop below
    // would not end.
    if (separator.empty()) {
        if (!text.empty()) list.push_back(text);
        return;
    }
    size_t i = 0;
    while (i < text.size()) {
        size_t found = text.find(separator, i);
        if (found == std::string::npos) {
            list.push_back(text.substr(i));
            return;
        }
        list.push_back(text.substr(i, found - i));
        // "a,,b," split at "," gives "a", "" and "b"; the last separator puts `i` at the end, and
        // the loop stops before adding an empty piece.
        i = found + separator.size();
    }
}

size_t utf8_to_charset(const std::string& text, std::set<std::string>& set) {
    // The set is not cleared first, so calls for several texts accumulate and the returned size
    // includes what it already held.
    for (const std::string& c : StringTool::Get_SingleStr_ForStrs(text)) set.insert(c);
    return set.size();
}
