/*
 * Maps the id, required level and name columns of a world map record to their members.
 */
#include "base/table/WorldMapTable_s.h"

#include "base/table/XmlFieldList.h"

const XmlFieldList<WorldMapTable_s>& WorldMapTable_s::Fields() {
    using T = WorldMapTable_s;
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        IntField("level_req", &T::level_req),
        TextField("name", &T::name)
    };
    return fields;
}
