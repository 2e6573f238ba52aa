#pragma once
// A fragment combine recipe. Table "combine", file "data/xml/combine.xml"; key `id`.
#include <string>
#include <vector>

template <class T>
class XmlFieldList;

struct CombinelistTable_s {
    int id = 0;                 // recipe id (the fragment's table id)
    std::vector<int> material;  // numbers of "a,b,..."
    std::vector<int> result;    // numbers of "a,b,..."
    std::string note;           // not in the file; always empty

    // The fields in the order they are read from the file.
    static const XmlFieldList<CombinelistTable_s>& Fields();
};
