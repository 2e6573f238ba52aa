#pragma once
// A soul-jade fusion recipe. Table "fyscombine", file "data/xml/fyscombine.xml"; key `id`.
#include <string>
#include <vector>

template <class T>
class XmlFieldList;

struct FyscombineTable_s {
    int id = 0;                 // recipe id
    std::vector<int> material;  // every number of "a,b;c,d" in order (goods id and count pairs); an empty entry gives one 0
    std::string desc;           // description

    // The fields in the order they are read from the file.
    static const XmlFieldList<FyscombineTable_s>& Fields();
};
