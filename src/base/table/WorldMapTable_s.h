#pragma once
// A world map (the game calls it an instance). Table "instance", file "data/xml/instance.xml"; key `id`.
#include <string>

template <class T>
class XmlFieldList;

struct WorldMapTable_s {
    int id = 0;         // world map id
    int level_req = 0;  // player level that unlocks it
    std::string name;   // name

    // The fields in the order they are read from the file.
    static const XmlFieldList<WorldMapTable_s>& Fields();
};
