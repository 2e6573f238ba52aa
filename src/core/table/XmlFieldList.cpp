/*
 * Finds the child elements that hold a record's fields and reads text and integers from them. Add
 * gives each distinct name a slot, and must have run for the names before Collect walks a record's
 * children and puts the first match for each name in its slot. The records come either from
 * TinyXML-2 or from the scanner, and both end up as the same XmlFieldValue entries. Integer text
 * is tried with a quick reader first, then with StringTool::ParseInt32.
 */
#include "core/table/XmlFieldList.h"

#include <tinyxml2.h>

#include <cstring>

#include "core/table/XmlTableScanner.h"
#include "core/utils/StringTool.h"

// Names a, b, a get slots 0, 1, 0. Only the pointer is stored, so the name must outlive the index,
// as a string literal does.
void XmlFieldIndex::Add(const char* name) {
    const size_t size = std::strlen(name);
    for (size_t slot = 0; slot < mSlotNames.size(); ++slot) {
        if (SlotIs(slot, name, size)) {
            mFieldSlots.push_back(slot);
            return;
        }
    }
    mFieldSlots.push_back(mSlotNames.size());
    mSlotNames.push_back(name);
    mSlotSizes.push_back(size);
}

// Compares by size because the scanner's names point into the document and have no NUL after them.
bool XmlFieldIndex::SlotIs(size_t slot, const char* name, size_t size) const {
    return mSlotSizes[slot] == size && std::memcmp(mSlotNames[slot], name, size) == 0;
}

size_t XmlFieldIndex::FindSlot(const char* name, size_t size, size_t hint) const {
    // Files usually list the fields in one order, so the slot after the last
    // match is tried first.
    if (hint < mSlotNames.size() && SlotIs(hint, name, size)) return hint;
    for (size_t slot = 0; slot < mSlotNames.size(); ++slot) {
        if (SlotIs(slot, name, size)) return slot;
    }
    // The slot count stands for "not a field"; callers test for it before indexing.
    return mSlotNames.size();
}

void XmlFieldIndex::Collect(const tinyxml2::XMLElement* record,
                            std::vector<const tinyxml2::XMLElement*>& found) const {
    const size_t slots = mSlotNames.size();
    // Clears what the previous record left, since callers reuse the vector.
    found.assign(slots, nullptr);
    size_t filled = 0;
    size_t hint = 0;
    for (const tinyxml2::XMLElement* child = record ? record->FirstChildElement() : nullptr;
         child && filled < slots; child = child->NextSiblingElement()) {
        const char* name = child->Name();
        size_t slot = FindSlot(name, std::strlen(name), hint);
        if (slot == slots) continue;
        // A repeated element never replaces the first, but still moves the hint.
        if (!found[slot]) {
            found[slot] = child;
            ++filled;
        }
        hint = slot + 1;
    }
}

void XmlFieldIndex::Collect(const tinyxml2::XMLElement* record, std::vector<const tinyxml2::XMLElement*>& found,
                            std::vector<XmlFieldValue>& values) const {
    Collect(record, found);
    values.assign(found.size(), XmlFieldValue());
    for (size_t slot = 0; slot < found.size(); ++slot) {
        if (!found[slot]) continue;
        const tinyxml2::XMLNode* first = found[slot]->FirstChild();
        values[slot].found = true;
        values[slot].text = found[slot]->GetText();
        // For a comment followed by 5, GetText gives "5" but this is false, so an integer field
        // refuses it while a text field takes it.
        values[slot].textFirst = first && first->ToText();
    }
}

void XmlFieldIndex::Collect(const XmlTableScanner& document, int32_t record,
                            std::vector<XmlFieldValue>& values) const {
    const size_t slots = mSlotNames.size();
    values.assign(slots, XmlFieldValue());
    size_t filled = 0;
    size_t hint = 0;
    for (int32_t child = document.At(record).firstChild; child != XmlTableScanner::kNone && filled < slots;
         child = document.At(child).nextSibling) {
        const XmlTableScanner::Element& e = document.At(child);
        size_t slot = FindSlot(e.name, e.nameSize, hint);
        if (slot == slots) continue;
        if (!values[slot].found) {
            values[slot].found = true;
            // Points into the scanned buffer, so the values are good only as long as that buffer
            // is.
            values[slot].text = e.text;
            values[slot].textFirst = e.textFirst;
            ++filled;
        }
        hint = slot + 1;
    }
}

namespace {

bool IsScanfSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The common form of an integer text (optional white space and sign, then at
// most nine digits not starting a "0x" prefix), read the way TinyXML-2's
// integer query reads it, without its sscanf. False for any other form, which
// the full reader then takes.
bool ReadShortDecimal(const char* text, int& out) {
    const char* p = text;
    while (IsScanfSpace(*p)) ++p;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    // Without this, "0x1F" would read as 0, stopping at the x.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) return false;
    int value = 0;
    int digits = 0;
    for (; *p >= '0' && *p <= '9'; ++p, ++digits) {
        // Nine digits give at most 999999999, which fits an int, so the sum cannot overflow.
        if (digits == 9) return false;
        value = value * 10 + (*p - '0');
    }
    if (digits == 0) return false;
    // Whatever follows the digits is ignored: "12abc" gives 12.
    out = negative ? -value : value;
    return true;
}

}  // namespace

bool ReadXmlInt(const tinyxml2::XMLElement* element, int& out) {
    // The integer query reads the element's first child, which must be text.
    const tinyxml2::XMLNode* first = element ? element->FirstChild() : nullptr;
    if (!first || !first->ToText()) return false;
    return ReadXmlIntText(first->Value(), out);
}

bool ReadXmlIntText(const char* text, int& out) {
    // A refusal leaves `out` untouched for the full reader.
    if (ReadShortDecimal(text, out)) return true;
    return StringTool::ParseInt32(text, out);
}

const char* ReadXmlText(const tinyxml2::XMLElement* element) {
    const char* text = element ? element->GetText() : nullptr;
    return text ? text : "";
}
