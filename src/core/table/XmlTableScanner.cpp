#include "core/table/XmlTableScanner.h"

#include <algorithm>
#include <cstring>

namespace {

// Nesting deeper than this is left to TinyXML-2, which has a limit of its own.
constexpr size_t kMaxDepth = 64;

// TinyXML-2's name characters (its ASCII classes in the C locale; every byte
// from 128 on counts as a letter).
bool IsNameStart(unsigned char c) {
    return c >= 128 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ':' || c == '_';
}

bool IsNameChar(unsigned char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-'; }

// TinyXML-2's white space: isspace in the C locale.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool AllSpace(const char* p, const char* end) {
    for (; p < end; ++p) {
        if (!IsSpace(*p)) return false;
    }
    return true;
}

// The end of the name at `p`, or null when no name starts there.
const char* NameEnd(const char* p, const char* end) {
    if (p >= end || !IsNameStart(static_cast<unsigned char>(*p))) return nullptr;
    ++p;
    while (p < end && IsNameChar(static_cast<unsigned char>(*p))) ++p;
    return p;
}

// Just past the first `pattern` at or after `p`, or null.
const char* After(const char* p, const char* end, const char* pattern) {
    const size_t length = std::strlen(pattern);
    for (;;) {
        const void* hit = std::memchr(p, pattern[0], static_cast<size_t>(end - p));
        if (!hit) return nullptr;
        const char* at = static_cast<const char*>(hit);
        if (static_cast<size_t>(end - at) < length) return nullptr;
        if (std::memcmp(at, pattern, length) == 0) return at + length;
        p = at + 1;
    }
}

bool StartsWith(const char* p, const char* end, const char* prefix) {
    const size_t length = std::strlen(prefix);
    return static_cast<size_t>(end - p) >= length && std::memcmp(p, prefix, length) == 0;
}

}  // namespace

bool XmlTableScanner::Scan(char* data, size_t size) {
    mData = data;
    mElements.clear();
    mRoot = kNone;
    const char* const end = data + size;
    // Entity and character references, CR (which TinyXML-2 turns into LF) and
    // NUL are not in the plain form; neither is a byte-order mark.
    if (std::memchr(data, '&', size) || std::memchr(data, '\r', size) || std::memchr(data, '\0', size)) return false;
    if (StartsWith(data, end, "\xEF\xBB\xBF")) return false;
    mElements.reserve(size / 32);

    struct Open {
        int32_t element;
        int32_t lastChild;
        bool childSeen;       // a child node (text, comment or element) came before
        bool nonCommentSeen;  // one that is not a comment
    };
    std::vector<Open> open;
    std::vector<size_t> textEnds;  // offsets of the '<' ending each element text
    int32_t lastTop = kNone;       // the last element at the document's level
    bool topNodeSeen = false;      // a node other than a declaration at that level

    const char* p = data;
    while (p < end) {
        if (*p != '<') {
            const char* next = static_cast<const char*>(std::memchr(p, '<', static_cast<size_t>(end - p)));
            const char* runEnd = next ? next : end;
            const bool space = AllSpace(p, runEnd);
            if (open.empty()) {
                if (!space) return false;
            } else {
                if (!next) return false;
                Open& parent = open.back();
                if (!space && !parent.nonCommentSeen) {
                    Element& e = mElements[static_cast<size_t>(parent.element)];
                    e.text = p;
                    e.textFirst = !parent.childSeen;
                    textEnds.push_back(static_cast<size_t>(next - data));
                    parent.childSeen = parent.nonCommentSeen = true;
                }
            }
            p = runEnd;
            continue;
        }
        if (end - p < 2) return false;
        const char kind = p[1];
        if (kind == '/') {
            const char* nameEnd = NameEnd(p + 2, end);
            if (!nameEnd || nameEnd >= end || *nameEnd != '>' || open.empty()) return false;
            const Element& closing = mElements[static_cast<size_t>(open.back().element)];
            const size_t length = static_cast<size_t>(nameEnd - (p + 2));
            if (length != closing.nameSize || std::memcmp(p + 2, closing.name, length) != 0) return false;
            open.pop_back();
            p = nameEnd + 1;
        } else if (kind == '?') {
            // A declaration stands only at the start of the document.
            if (!open.empty() || topNodeSeen) return false;
            p = After(p + 2, end, "?>");
            if (!p) return false;
        } else if (kind == '!') {
            if (!StartsWith(p, end, "<!--")) return false;
            p = After(p + 4, end, "-->");
            if (!p) return false;
            if (open.empty()) {
                topNodeSeen = true;
            } else {
                open.back().childSeen = true;
            }
        } else {
            const char* name = p + 1;
            const char* nameEnd = NameEnd(name, end);
            if (!nameEnd || nameEnd >= end) return false;
            bool closed = false;
            if (*nameEnd == '/') {
                if (nameEnd + 1 >= end || nameEnd[1] != '>') return false;
                closed = true;
            } else if (*nameEnd != '>') {
                return false;
            }
            const int32_t index = static_cast<int32_t>(mElements.size());
            mElements.push_back({name, static_cast<uint32_t>(nameEnd - name), nullptr, kNone, kNone, false});
            if (open.empty()) {
                topNodeSeen = true;
                if (lastTop == kNone) {
                    mRoot = index;
                } else {
                    mElements[static_cast<size_t>(lastTop)].nextSibling = index;
                }
                lastTop = index;
            } else {
                Open& parent = open.back();
                if (parent.lastChild == kNone) {
                    mElements[static_cast<size_t>(parent.element)].firstChild = index;
                } else {
                    mElements[static_cast<size_t>(parent.lastChild)].nextSibling = index;
                }
                parent.lastChild = index;
                parent.childSeen = parent.nonCommentSeen = true;
            }
            if (!closed) {
                if (open.size() == kMaxDepth) return false;
                open.push_back({index, kNone, false, false});
            }
            p = nameEnd + (closed ? 2 : 1);
        }
    }
    if (!open.empty() || mRoot == kNone) return false;
    // Accepted: end every element text where it ends.
    for (size_t offset : textEnds) data[offset] = '\0';
    return true;
}

bool XmlTableScanner::Named(int32_t element, const char* name) const {
    const Element& e = At(element);
    return std::strncmp(e.name, name, e.nameSize) == 0 && name[e.nameSize] == '\0';
}

int32_t XmlTableScanner::FindChild(int32_t parent, const char* name) const {
    int32_t child = At(parent).firstChild;
    while (child != kNone && !Named(child, name)) child = At(child).nextSibling;
    return child;
}

int32_t XmlTableScanner::FindNextSibling(int32_t element, const char* name) const {
    int32_t next = At(element).nextSibling;
    while (next != kNone && !Named(next, name)) next = At(next).nextSibling;
    return next;
}

int XmlTableScanner::Line(int32_t element) const {
    const char* start = At(element).name;
    return 1 + static_cast<int>(std::count(mData, start, '\n'));
}
