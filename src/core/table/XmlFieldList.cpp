#include "core/table/XmlFieldList.h"

#include <tinyxml2.h>

#include <cstring>

#include "core/utils/StringTool.h"

void XmlFieldIndex::Add(const char* name) {
    for (size_t slot = 0; slot < mSlotNames.size(); ++slot) {
        if (std::strcmp(mSlotNames[slot], name) == 0) {
            mFieldSlots.push_back(slot);
            return;
        }
    }
    mFieldSlots.push_back(mSlotNames.size());
    mSlotNames.push_back(name);
}

size_t XmlFieldIndex::FindSlot(const char* name, size_t hint) const {
    // Files usually list the fields in one order, so the slot after the last
    // match is tried first.
    if (hint < mSlotNames.size() && std::strcmp(mSlotNames[hint], name) == 0) return hint;
    for (size_t slot = 0; slot < mSlotNames.size(); ++slot) {
        if (std::strcmp(mSlotNames[slot], name) == 0) return slot;
    }
    return mSlotNames.size();
}

void XmlFieldIndex::Collect(const tinyxml2::XMLElement* record,
                            std::vector<const tinyxml2::XMLElement*>& found) const {
    const size_t slots = mSlotNames.size();
    found.assign(slots, nullptr);
    size_t filled = 0;
    size_t hint = 0;
    for (const tinyxml2::XMLElement* child = record ? record->FirstChildElement() : nullptr;
         child && filled < slots; child = child->NextSiblingElement()) {
        size_t slot = FindSlot(child->Name(), hint);
        if (slot == slots) continue;
        if (!found[slot]) {
            found[slot] = child;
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
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) return false;
    int value = 0;
    int digits = 0;
    for (; *p >= '0' && *p <= '9'; ++p, ++digits) {
        if (digits == 9) return false;
        value = value * 10 + (*p - '0');
    }
    if (digits == 0) return false;
    out = negative ? -value : value;
    return true;
}

}  // namespace

bool ReadXmlInt(const tinyxml2::XMLElement* element, int& out) {
    // The integer query reads the element's first child, which must be text.
    const tinyxml2::XMLNode* first = element ? element->FirstChild() : nullptr;
    if (!first || !first->ToText()) return false;
    if (ReadShortDecimal(first->Value(), out)) return true;
    return StringTool::ParseInt32(first->Value(), out);
}

const char* ReadXmlText(const tinyxml2::XMLElement* element) {
    const char* text = element ? element->GetText() : nullptr;
    return text ? text : "";
}
