#pragma once
// The fields of one data-table record, in the order they are read. Each field
// is the first child element of the record element with the field's name: an
// integer field must exist and read as a signed 32-bit integer, a text field
// must exist (no text reads as the empty text), and a list field is a text
// field turned into a list by its own parser. The first field that fails, in
// read order, is the one a failure names.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

class XmlTableScanner;

// What a record holds for one of its fields: whether the element is there,
// its text as TinyXML-2's GetText answers it (its first child past any
// comments, when that child is text; null otherwise), and whether that text
// is the element's very first child, as the integer query wants it.
struct XmlFieldValue {
    bool found = false;
    const char* text = nullptr;
    bool textFirst = false;
};

// The element names of a record in read order, and for each the slot where
// its element is kept while a record is read (a name read twice has one slot).
class XmlFieldIndex {
public:
    void Add(const char* name);
    size_t SlotCount() const { return mSlotNames.size(); }
    size_t SlotOf(size_t field) const { return mFieldSlots[field]; }

    // Fills `found` with the first child element of `record` for each slot,
    // null where the record has none, in one pass over the children.
    void Collect(const tinyxml2::XMLElement* record, std::vector<const tinyxml2::XMLElement*>& found) const;
    // The same as values: from a TinyXML-2 element (finding the elements in
    // `found`), and from an element of a scanned document.
    void Collect(const tinyxml2::XMLElement* record, std::vector<const tinyxml2::XMLElement*>& found,
                 std::vector<XmlFieldValue>& values) const;
    void Collect(const XmlTableScanner& document, int32_t record, std::vector<XmlFieldValue>& values) const;

private:
    size_t FindSlot(const char* name, size_t size, size_t hint) const;
    bool SlotIs(size_t slot, const char* name, size_t size) const;

    std::vector<const char*> mSlotNames;
    std::vector<size_t> mSlotSizes;
    std::vector<size_t> mFieldSlots;
};

// The integer text of an element, as TinyXML-2 reads it; false when the
// element has no text, the text is not an integer or the integer does not fit
// in 32 bits (StringTool::ParseInt32).
bool ReadXmlInt(const tinyxml2::XMLElement* element, int& out);
// The same for the text itself.
bool ReadXmlIntText(const char* text, int& out);
// The text of an element, "" when it has none.
const char* ReadXmlText(const tinyxml2::XMLElement* element);

template <class T>
struct XmlField {
    const char* name = nullptr;
    int T::*intMember = nullptr;
    std::string T::*textMember = nullptr;
    void (*parseList)(T&, const std::string&) = nullptr;
};

template <class T>
XmlField<T> IntField(const char* name, int T::*member) {
    XmlField<T> f;
    f.name = name;
    f.intMember = member;
    return f;
}

template <class T>
XmlField<T> TextField(const char* name, std::string T::*member) {
    XmlField<T> f;
    f.name = name;
    f.textMember = member;
    return f;
}

template <class T>
XmlField<T> ListField(const char* name, void (*parseList)(T&, const std::string&)) {
    XmlField<T> f;
    f.name = name;
    f.parseList = parseList;
    return f;
}

template <class T>
class XmlFieldList {
public:
    XmlFieldList(std::initializer_list<XmlField<T>> fields) : mFields(fields) {
        for (const XmlField<T>& f : mFields) mIndex.Add(f.name);
    }

    const std::vector<XmlField<T>>& Fields() const { return mFields; }

    // The slot of each field's element.
    const XmlFieldIndex& Index() const { return mIndex; }

    // Reads the fields in order into `out` from the values of a record's
    // slots (XmlFieldIndex::Collect). At the first field that fails it
    // answers false with the field's name in `failed`.
    bool Read(const std::vector<XmlFieldValue>& values, T& out, const char*& failed) const {
        for (size_t i = 0; i < mFields.size(); ++i) {
            const XmlField<T>& f = mFields[i];
            const XmlFieldValue& value = values[mIndex.SlotOf(i)];
            if (!value.found) {
                failed = f.name;
                return false;
            }
            if (f.intMember) {
                if (!value.textFirst || !ReadXmlIntText(value.text, out.*(f.intMember))) {
                    failed = f.name;
                    return false;
                }
            } else if (f.textMember) {
                out.*(f.textMember) = value.text ? value.text : "";
            } else if (f.parseList) {
                f.parseList(out, value.text ? value.text : "");
            }
        }
        return true;
    }
    // The same from a TinyXML-2 record element. `scratch` is working room
    // the caller keeps between records.
    bool Read(const tinyxml2::XMLElement* record, T& out, const char*& failed,
              std::vector<const tinyxml2::XMLElement*>& scratch) const {
        std::vector<XmlFieldValue> values;
        mIndex.Collect(record, scratch, values);
        return Read(values, out, failed);
    }

private:
    std::vector<XmlField<T>> mFields;
    XmlFieldIndex mIndex;
};
