#pragma once
// An FAQ entry of the assistant panel (ids 1 to N). Table "fqa", file "data/xml/fqa.xml"; key `id`.
#include <string>

template <class T>
class XmlFieldList;

struct SmallHelperTable_s {
    int id = 0;               // entry id
    int type = 0;             // entry type
    std::string button;       // button text
    std::string name;         // title
    std::string description;  // answer text

    // The fields in the order they are read from the file.
    static const XmlFieldList<SmallHelperTable_s>& Fields();
};
