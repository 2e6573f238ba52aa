#pragma once
// Text helpers: trimming, substrings, paths, numbers, UTF-8 characters and
// splitting. Positions and lengths are in bytes.
#include <set>
#include <string>
#include <vector>

class StringTool {
public:
    static std::string TrimLeft(const std::string& text, char ch);
    static std::string TrimLeft(const std::string& text, const std::string& set);
    static std::string TrimRight(const std::string& text, char ch);
    static std::string TrimRight(const std::string& text, const std::string& set);

    static std::string LeftSubString(const std::string& text, size_t n);
    static std::string RightSubString(const std::string& text, size_t n);
    static std::string MidSubString(const std::string& text, size_t start);
    static std::string MidSubString(const std::string& text, size_t start, size_t count);

    // A new zero-terminated copy (delete[] it), or null for an empty text;
    // `size` receives length + 1.
    static char* CopyToBuffer(const std::string& text, size_t* size = nullptr);

    // In place: "\" becomes "/"; a path without any "." gets a trailing "/"
    // and the answer is -1; otherwise the answer is the position after the last ".".
    static int NormalizePath(std::string& path);
    // Name before the last ".", extension after it; without a "." the name is
    // the whole path and `ext` is left as it was.
    static void SplitFile(const std::string& path, std::string& name, std::string& ext);
    // Folder up to and including the last "/", and the rest, on a normalised copy.
    static void SplitPath(const std::string& path, std::string& dir, std::string& file);
    static void SplitPath(const std::string& path, std::string& dir, std::string& name, std::string& ext);

    // The leading decimal number (0 when there is none); a number beyond the
    // 32-bit range answers the nearest end of the range.
    static int ToInt32(const std::string& text);
    static float ToFloat(const std::string& text);

    // An integer text of a data file, read as the XML reader's integer query
    // reads it (leading white space, then a sign and decimal digits, or "0x"
    // and hexadecimal digits for the 32 bits of an unsigned number; what
    // follows the number is ignored), except that a number that does not fit
    // in 32 bits is a failure instead of wrapping. False when the text holds
    // no such number; `out` is then unchanged.
    static bool ParseInt32(const char* text, int& out);

    // Position just after the character that starts at `index`, or index + 1
    // when the byte there is `ch`; -1 when the text is empty or index is past it.
    static int GetCharPosWithCount(const std::string& text, int index, char ch);

    // Number of UTF-8 characters (bytes that are not continuation bytes).
    static int Get_strlen_utf8_c(const std::string& text);
    // Each UTF-8 character as its own string, in order.
    static std::vector<std::string> Get_SingleStr_ForStrs(const std::string& text);
    // Pieces between separators; an empty last piece is dropped.
    static void SplitString(const std::string& text, const std::string& separator, std::vector<std::string>& list);

    // Length of the UTF-8 character whose lead byte is `lead`.
    static size_t Utf8CharLength(unsigned char lead);
};

// Inserts every UTF-8 character of the text into the set; answers the set's size.
size_t utf8_to_charset(const std::string& text, std::set<std::string>& set);
