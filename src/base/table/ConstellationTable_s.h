#pragma once
// A constellation of the star sky (ids 1 to N). Table "constellation", file "data/xml/constellation.xml"; key `id`.
#include <string>

template <class T>
class XmlFieldList;

struct ConstellationTable_s {
    int id = 0;               // constellation id
    std::string name;         // name
    int max_reset = 0;        // how often it may be reset
    int open_week_date = 0;   // week day on which it is open
    std::string resource;     // picture resource
    std::string description;  // description

    // The fields in the order they are read from the file.
    static const XmlFieldList<ConstellationTable_s>& Fields();
};
