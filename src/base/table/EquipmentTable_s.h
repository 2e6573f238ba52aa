#pragma once
// A kind of equipment. Table "equipment", file "data/xml/equipment.xml"; key `id`.
#include <string>

template <class T>
class XmlFieldList;

struct EquipmentTable_s {
    int id = 0;                   // equipment id
    std::string name;             // name
    int type = 0;                 // EQUIPMENT_TYPE (the slot)
    int init_grade = 0;           // grade when obtained
    int init_class = 0;           // class when obtained
    int max_grade = 0;            // highest grade
    int equipment_color = 0;      // EQUIPMENT_COLOR_TYPE, picks the item box background
    std::string base_attr_val;    // base attribute values
    std::string require_pet_job;  // pet jobs that may wear it, numbers separated by ","
    std::string resource;         // picture resource + ".png"
    std::string description;      // description

    // The fields in the order they are read from the file.
    static const XmlFieldList<EquipmentTable_s>& Fields();
};
