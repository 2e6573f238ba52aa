#pragma once
// The first and second halves of the random role names. Table "actors_name", file "data/xml/actors_name.xml"; key `id`.
#include <string>

template <class T>
class XmlFieldList;

struct ActorNameTable_s {
    int id = 0;               // entry id
    std::string first_name;   // first part of a name
    std::string second_name;  // second part of a name

    // The fields in the order they are read from the file.
    static const XmlFieldList<ActorNameTable_s>& Fields();
};
