#pragma once
// A pet level: five kinds of experience range. Table "pet_level", file "data/xml/pet_level.xml"; key `id`.
#include <string>

template <class T>
class XmlFieldList;

struct PetLevelTable_s {
    int id = 0;        // pet level
    int exp_min1 = 0;  // first kind, start
    int exp_max1 = 0;  // first kind, end
    int exp_min2 = 0;  // second kind, start
    int exp_max2 = 0;  // second kind, end
    int exp_min3 = 0;  // third kind, start
    int exp_max3 = 0;  // third kind, end
    int exp_min4 = 0;  // fourth kind, start
    int exp_max4 = 0;  // fourth kind, end
    int exp_min5 = 0;  // fifth kind, start
    int exp_max5 = 0;  // fifth kind, end

    // The fields in the order they are read from the file.
    static const XmlFieldList<PetLevelTable_s>& Fields();
};
