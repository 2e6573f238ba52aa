#pragma once
// One starting choice of role creation. Table "birth", file "data/xml/birth.xml"; key `id`.
#include <string>

template <class T>
class XmlFieldList;

struct BirthTable_s {
    int id = 0;        // choice id
    int pet_id = 0;    // the pet of this choice (PetTable_s)
    int gold = 0;      // starting gold
    std::string desc;  // description shown beside the choice

    // The fields in the order they are read from the file.
    static const XmlFieldList<BirthTable_s>& Fields();
};
