#pragma once
// A player level. Table "level", file "data/xml/level.xml"; key `id`.
#include <string>

template <class T>
class XmlFieldList;

struct LevelTable_s {
    int id = 0;       // player level
    int exp_min = 0;  // experience at which the level begins
    int exp_max = 0;  // experience at which the level ends
    int life = 0;     // value shown by the level-up tip

    // The fields in the order they are read from the file.
    static const XmlFieldList<LevelTable_s>& Fields();
};
