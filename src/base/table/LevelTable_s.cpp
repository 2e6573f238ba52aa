/*
 * Describes a player level record as four integer columns, so code holding the list can fill one
 * without naming its members.
 */
#include "base/table/LevelTable_s.h"

#include "base/table/XmlFieldList.h"

const XmlFieldList<LevelTable_s>& LevelTable_s::Fields() {
    using T = LevelTable_s;
    // Built on the first call and then shared, so later calls cost no rebuilding.
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        IntField("exp_min", &T::exp_min),
        IntField("exp_max", &T::exp_max),
        IntField("life", &T::life)
    };
    return fields;
}
