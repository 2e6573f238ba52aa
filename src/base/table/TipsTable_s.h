#pragma once
// A tip. Table "tips", file "data/xml/tips.xml"; key `id`.
#include <string>

template <class T>
class XmlFieldList;

struct TipsTable_s {
    int id = 0;        // tip id
    std::string text;  // tip text

    // The fields in the order they are read from the file.
    static const XmlFieldList<TipsTable_s>& Fields();
};
