#pragma once
// A quick reader of the plain form that data tables are written in: elements
// without attributes, text without entity or character references, comments
// and a leading declaration. It reads such a document as TinyXML-2 reads it
// (the same elements, texts and line numbers) in one pass over the file's
// bytes, without building TinyXML-2's tree. Any document outside that form
// (attributes, "&", CR, CDATA, a DOCTYPE, white space inside a tag, deep
// nesting, or a fault of any kind) is refused, and the caller parses it with
// TinyXML-2, which keeps the last word on what a document holds and on every
// parse error.
#include <cstddef>
#include <cstdint>
#include <vector>

class XmlTableScanner {
public:
    static constexpr int32_t kNone = -1;

    struct Element {
        const char* name;
        uint32_t nameSize;
        // The element's text as TinyXML-2's GetText answers it (its first
        // child past any comments, when that child is text), ended by a '\0'
        // written over the '<' that follows it; null otherwise.
        const char* text;
        int32_t firstChild;   // first child element, or kNone
        int32_t nextSibling;  // next element of the same parent, or kNone
        bool textFirst;       // the text is the element's very first child
    };

    // Reads the `size` bytes at `data`. On success the elements' texts are
    // ended in place, so the bytes must stay as they are while the elements
    // are read; on refusal nothing is changed. Answers false on refusal.
    bool Scan(char* data, size_t size);

    // After a successful scan: the document's first element.
    int32_t Root() const { return mRoot; }
    const Element& At(int32_t index) const { return mElements[static_cast<size_t>(index)]; }
    // The first child element of `parent` named `name`, and the next element
    // after `element` of its parent named `name`; kNone when there is none.
    int32_t FindChild(int32_t parent, const char* name) const;
    int32_t FindNextSibling(int32_t element, const char* name) const;
    // The line of the element's start tag, counted as TinyXML-2 counts it.
    int Line(int32_t element) const;

private:
    bool Named(int32_t element, const char* name) const;

    const char* mData = nullptr;
    std::vector<Element> mElements;
    int32_t mRoot = kNone;
};
