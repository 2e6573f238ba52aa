#pragma once
// A pet (its table id is the pet message's base id). Table "pet", file "data/xml/pet.xml"; key `id`.
#include <string>

template <class T>
class XmlFieldList;

struct PetTable_s {
    int id = 0;                // pet table id
    std::string name;          // pet name
    int init = 0;              // initial value
    int job = 0;               // job 1 to 4 (text key "UI_CREATE_ACTOR_JOB_" + job)
    int race = 0;              // race 1 to 4 (text key "UI_CREATE_ACTOR_RACE_" + race)
    int level = 0;             // level
    int star = 0;              // star rank
    int type = 0;              // pet type
    int dist = 0;              // distance value
    std::string normal_ani;    // normal-attack effect armature under "img/monster/effect/"
    int normal_case_type = 0;  // kind of the normal attack's effect
    int res_name = 0;          // name picture number
    int res_portrait = 0;      // portrait number (card head, small head, half portrait, anger icon)
    std::string resource;      // action armature "img/monster/action/" + resource + ".ExportJson"
    std::string desc;          // description

    // The fields in the order they are read from the file.
    static const XmlFieldList<PetTable_s>& Fields();
};
