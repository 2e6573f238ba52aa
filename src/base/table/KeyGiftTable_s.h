#pragma once
// The reward of a gift code. Table "key_gift", file "data/xml/key_gift.xml"; key `id`.
#include <string>

template <class T>
class XmlFieldList;

struct KeyGiftTable_s {
    int id = 0;        // gift id
    std::string gift;  // reward entries "goods,count;..."
    std::string des;   // description

    // The fields in the order they are read from the file.
    static const XmlFieldList<KeyGiftTable_s>& Fields();
};
