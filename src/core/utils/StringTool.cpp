/*
 * Trims, cuts, splits and converts strings, and walks UTF-8 text character by character. Positions
 * and lengths are in bytes, apart from the character count of Get_strlen_utf8_c. No state is kept
 * between calls, but some output arguments keep their old content when there is nothing to store
 * in them. The UTF-8 functions judge a byte by its high bits alone, so malformed text is still
 * divided up and not refused.
 */
#include "core/utils/StringTool.h"

#include <cstdlib>
#include <cstring>

namespace {
// In UTF-8 the bytes after a character's first have the form 10xxxxxx, 0x80 to 0xBF.
bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }
}

std::string StringTool::TrimLeft(const std::string& text, char ch) { return TrimLeft(text, std::string(1, ch)); }

// `set` is a group of characters in no particular order, not a prefix: "xyxa" trimmed by "xy"
// gives "a". Text made up only of such characters gives an empty string.
std::string StringTool::TrimLeft(const std::string& text, const std::string& set) {
    size_t first = text.find_first_not_of(set);
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string StringTool::TrimRight(const std::string& text, char ch) { return TrimRight(text, std::string(1, ch)); }

std::string StringTool::TrimRight(const std::string& text, const std::string& set) {
    size_t last = text.find_last_not_of(set);
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string StringTool::LeftSubString(const std::string& text, size_t n) { return text.substr(0, n); }

std::string StringTool::RightSubString(const std::string& text, size_t n) {
    // The test keeps size() - n from wrapping around when n is larger than the text.
    return n >= text.size() ? text : text.substr(text.size() - n);
}

std::string StringTool::MidSubString(const std::string& text, size_t start) {
    // substr throws for a start beyond the end, so that case is answered with an empty string.
    return start >= text.size() ? std::string() : text.substr(start);
}

std::string StringTool::MidSubString(const std::string& text, size_t start, size_t count) {
    return start >= text.size() ? std::string() : text.substr(start, count);
}

// The caller owns the copy and frees it with delete[]. `size` counts the closing '\0' too, so
// "abc" gives 4. Empty text gives null and leaves `size` untouched.
char* StringTool::CopyToBuffer(const std::string& text, size_t* size) {
    if (text.empty()) return nullptr;
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    if (size) *size = text.size() + 1;
    return copy;
}

// Changes `path` in place and answers the position just after its last dot: "a\b.txt" becomes
// "a/b.txt" and gives 4. Without a dot the path is taken as a folder, gets a "/" at its end and
// gives -1.
int StringTool::NormalizePath(std::string& path) {
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    size_t dot = path.rfind('.');
    if (dot == std::string::npos) {
        path += "/";
        return -1;
    }
    return static_cast<int>(dot + 1);
}

// Splits at the last dot and drops it: "a.tar.gz" gives "a.tar" and "gz". Without a dot `ext`
// keeps what it held before.
void StringTool::SplitFile(const std::string& path, std::string& name, std::string& ext) {
    size_t dot = path.rfind('.');
    if (dot == std::string::npos) {
        name = path;
        return;
    }
    name = path.substr(0, dot);
    ext = path.substr(dot + 1);
}

// `dir` keeps its closing "/": "a\b.txt" gives "a/" and "b.txt". For "b.txt" alone `dir` is left
// as it was.
void StringTool::SplitPath(const std::string& path, std::string& dir, std::string& file) {
    std::string normal = path;
    NormalizePath(normal);
    size_t slash = normal.rfind('/');
    if (slash == std::string::npos) {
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

int StringTool::ToInt32(const std::string& text) { return std::atoi(text.c_str()); }

float StringTool::ToFloat(const std::string& text) { return static_cast<float>(std::atof(text.c_str())); }

// Answers the byte position where the character after the one at `index` begins, or the text's
// length after the last one. For a two-byte character at 0 followed by "," it steps over byte 1
// and gives 2. An index outside the text gives -1.
int StringTool::GetCharPosWithCount(const std::string& text, int index, char ch) {
    int length = static_cast<int>(text.size());
    if (text.empty() || index < 0 || index >= length) return -1;
    if (text[static_cast<size_t>(index)] == ch) return index + 1;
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

// The first byte tells the length. A stray continuation byte also gives 1, so a loop that adds
// this result always moves on.
size_t StringTool::Utf8CharLength(unsigned char lead) {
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

// Empty pieces between separators are kept, but none is added after a closing separator: "a//b/"
// gives "a", "" and "b". Empty text gives an empty list.
void StringTool::SplitString(const std::string& text, const std::string& separator, std::vector<std::string>& list) {
    list.clear();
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
        i = found + separator.size();
    }
}

// Adds to what `set` already holds, so the answer is the number of different characters gathered
// over all calls with that set.
size_t utf8_to_charset(const std::string& text, std::set<std::string>& set) {
    for (const std::string& c : StringTool::Get_SingleStr_ForStrs(text)) set.insert(c);
    return set.size();
}
