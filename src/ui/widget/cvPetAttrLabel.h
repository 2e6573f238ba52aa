#pragma once
// The names of the pet attributes 1 to 22 (the pet message's attribute ids,
// which equipment attributes share), each a key of the UI text table.
#include <string>

class cvPetAttrLabel {
public:
    static constexpr int kFirstId = 1;
    static constexpr int kLastId = 22;
    // Shown by the equipment popup for an id outside 1 to 22.
    static constexpr const char* kUnknownEquipmentAttr = "智力加成";

    // "PET_ATTR_PROPERTY_HP" ... "PET_ATTR_PROPERTY_XXLV"; null outside 1 to 22.
    static const char* Key(int id);
    // The UI text of the id's key; empty outside 1 to 22 or when the text
    // table lacks the key.
    static std::string Text(int id);
    // Text(id), or `fallback` for an id outside 1 to 22.
    static std::string TextOr(int id, const std::string& fallback);
};
