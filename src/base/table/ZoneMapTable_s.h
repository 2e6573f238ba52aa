#pragma once
// One chapter of a world map, the unit the player fights through. Table "chapter", file "data/xml/chapter.xml"; key `id`.
#include <string>

template <class T>
class XmlFieldList;

struct ZoneMapTable_s {
    int id = 0;                     // chapter id
    std::string name;               // name shown on the chapter map
    int instance_id = 0;            // world map the chapter belongs to
    int energy_consume = 0;         // energy cost
    int map_mode = 0;               // map mode
    int nextid = 0;                 // the following chapter
    std::string pic;                // picture "img/scene/" + pic + ".png"
    int background = 0;             // picture folder of the battle background
    int fighting = 0;               // fighting value shown in the info panel
    int exp = 0;                    // experience reward
    int gold = 0;                   // gold reward
    int anima = 0;                  // anima reward
    std::string item_list;          // reward entries "a,goods,..;..."; the second number is the goods id
    std::string single_goods_list;  // further reward entries in the same form

    // The fields in the order they are read from the file.
    static const XmlFieldList<ZoneMapTable_s>& Fields();
};
