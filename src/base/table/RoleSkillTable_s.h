#pragma once
// A cultivation skill of the role. Table "roleskills", file "data/xml/roleskills.xml"; key `id`.
#include <string>

template <class T>
class XmlFieldList;

struct RoleSkillTable_s {
    int id = 0;                   // role skill id
    std::string name;             // name
    int type = 0;                 // type
    int max_level = 0;            // highest level
    std::string practice_points;  // cultivation point costs
    int role_lv_req = 0;          // role level required
    int effect = 0;               // effect value
    std::string description;      // description

    // The fields in the order they are read from the file.
    static const XmlFieldList<RoleSkillTable_s>& Fields();
};
