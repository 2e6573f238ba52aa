/*
 * Turns a pet attribute id into a text key and then into display text. Text and TextOr both lean
 * on Key for the range check, so the bounds are tested in one place.
 */
#include "ui/widget/cvPetAttrLabel.h"

#include "ui/UiText.h"

const char* cvPetAttrLabel::Key(int id) {
    static const char* const kKeys[] = {
        "PET_ATTR_PROPERTY_HP",   "PET_ATTR_PROPERTY_BLCZ", "PET_ATTR_PROPERTY_LQCZ",  "PET_ATTR_PROPERTY_NXCZ",
        "PET_ATTR_PROPERTY_XS",   "PET_ATTR_PROPERTY_BL",   "PET_ATTR_PROPERTY_LQ",    "PET_ATTR_PROPERTY_NX",
        "PET_ATTR_PROPERTY_WGQD", "PET_ATTR_PROPERTY_WGBJ", "PET_ATTR_PROPERTY_WFHJ",  "PET_ATTR_PROPERTY_NGQD",
        "PET_ATTR_PROPERTY_NFKX", "PET_ATTR_PROPERTY_LV",   "PET_ATTR_PROPERTY_NBZ",   "PET_ATTR_PROPERTY_GD",
        "PET_ATTR_PROPERTY_MZ",   "PET_ATTR_PROPERTY_SB",   "PET_ATTR_PROPERTY_WZ",    "PET_ATTR_PROPERTY_POWER",
        "PET_ATTR_PROPERTY_ANIMA", "PET_ATTR_PROPERTY_XXLV"};
    if (id < kFirstId || id > kLastId) return nullptr;
    // Ids start at 1, so id 14 reads kKeys[13], "PET_ATTR_PROPERTY_LV"; the table order must match
    // the ids.
    return kKeys[id - kFirstId];
}

std::string cvPetAttrLabel::Text(int id) {
    const char* key = Key(id);
    return key ? UiText(key) : std::string();
}

// A valid id whose text is missing gives the empty string, not the fallback.
std::string cvPetAttrLabel::TextOr(int id, const std::string& fallback) {
    return Key(id) ? Text(id) : fallback;
}
