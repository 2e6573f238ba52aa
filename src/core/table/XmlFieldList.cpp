#include "core/table/XmlFieldList.h"

#include <tinyxml2.h>

#include <cstring>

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

bool ReadXmlInt(const tinyxml2::XMLElement* element, int& out) {
    int value = 0;
    if (!element || element->QueryIntText(&value) != tinyxml2::XML_SUCCESS) return false;
    out = value;
    return true;
}

const char* ReadXmlText(const tinyxml2::XMLElement* element) {
    const char* text = element ? element->GetText() : nullptr;
    return text ? text : "";
}
