#pragma once
// A kind of stackable goods. Table "goods", file "data/xml/goods.xml"; key `id`.
#include <string>
#include <vector>

template <class T>
class XmlFieldList;

// One effect of a goods item.
struct goodsEffect {
    int kind = 0;   // 2: goods id, 3: pet id, others: no picture
    int id = 0;
    int value = 0;
};

struct GoodsTable_s {
    int id = 0;                  // goods id; the icon frame is also id + ".png"
    std::string name;            // name
    int type = 0;                // GOODS_TYPE (1 consumables, 2 fragments, 3 soul jades, 4 materials, 5 other)
    int sub_type = 0;            // sub-kind within the kind
    int star = 0;                // star rank
    int max_level = 0;           // highest level
    int max_repeat_num = 0;      // most items in one stack
    int require_role_level = 0;  // role level needed to use it
    int require_pet_race = 0;    // pet race needed
    int require_pet_job = 0;     // pet job needed
    int require_pet_star = 0;    // pet star rank needed
    int host_type = 0;           // kind of owner it is used on
    int useable = 0;             // whether it can be used from the bag
    std::string effect;          // effect list "kind,id,value;..." parsed into effects
    std::string resource;        // picture frame resource + ".png"
    std::string description;     // description

    std::vector<goodsEffect> effects;  // parsed from `effect` by ParseEffect

    // Appends the effects of the `effect` text: entries separated by ";", each
    // "kind,id,value" (further numbers ignored, entries of fewer than three
    // skipped); an empty piece after the last ";" is not an entry.
    void ParseEffect();

    // The fields in the order they are read from the file.
    static const XmlFieldList<GoodsTable_s>& Fields();
};
