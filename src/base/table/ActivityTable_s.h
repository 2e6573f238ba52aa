#pragma once
// A daily activity (ids 1 to N). Table "activity", file "data/xml/activity.xml"; key `id`.
#include <string>

template <class T>
class XmlFieldList;

struct ActivityTable_s {
    int id = 0;          // activity id
    int start1 = 0;      // start of the first opening period
    int valid1 = 0;      // length of the first opening period
    int start2 = 0;      // start of the second opening period
    int valid2 = 0;      // length of the second opening period
    int resource = 0;    // picture number
    int open_level = 0;  // player level from which it is open
    std::string name;    // name
    std::string desc;    // description

    // The fields in the order they are read from the file.
    static const XmlFieldList<ActivityTable_s>& Fields();
};
