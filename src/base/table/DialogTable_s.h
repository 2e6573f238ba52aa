#pragma once
// One line of a story dialog. Table "dialog", file "data/xml/dialog.xml"; key `id`.
#include <string>

template <class T>
class XmlFieldList;

struct DialogTable_s {
    int id = 0;           // line id
    int dir = 0;          // side of the speaker
    std::string name;     // speaker's name
    std::string icon;     // speaker's portrait
    int nextid = 0;       // the line shown next
    std::string context;  // the spoken text

    // The fields in the order they are read from the file.
    static const XmlFieldList<DialogTable_s>& Fields();
};
