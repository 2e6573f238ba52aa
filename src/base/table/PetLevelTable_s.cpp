/*
 * Maps a pet level's columns to its members: the id, then a start and an end for each of five
 * experience ranges.
 */
#include "base/table/PetLevelTable_s.h"

#include "base/table/XmlFieldList.h"

const XmlFieldList<PetLevelTable_s>& PetLevelTable_s::Fields() {
    using T = PetLevelTable_s;
    // The digit in a name ties the two ends of a range together, as exp_min3 with exp_max3. All
    // members are int, so the compiler would accept a swapped pair.
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        IntField("exp_min1", &T::exp_min1),
        IntField("exp_max1", &T::exp_max1),
        IntField("exp_min2", &T::exp_min2),
        IntField("exp_max2", &T::exp_max2),
        IntField("exp_min3", &T::exp_min3),
        IntField("exp_max3", &T::exp_max3),
        IntField("exp_min4", &T::exp_min4),
        IntField("exp_max4", &T::exp_max4),
        IntField("exp_min5", &T::exp_min5),
        IntField("exp_max5", &T::exp_max5)
    };
    return fields;
}
