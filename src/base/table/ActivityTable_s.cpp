/*
 * Binds the element names of an activity row to the struct's members: seven integers, including
 * two start and length pairs, then two texts. The list is built once, on first use.
 */
#include "base/table/ActivityTable_s.h"

#include "base/table/XmlFieldList.h"

const XmlFieldList<ActivityTable_s>& ActivityTable_s::Fields() {
    using T = ActivityTable_s;
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        IntField("start1", &T::start1),
        IntField("valid1", &T::valid1),
        IntField("start2", &T::start2),
        IntField("valid2", &T::valid2),
        IntField("resource", &T::resource),
        IntField("open_level", &T::open_level),
        TextField("name", &T::name),
        TextField("desc", &T::desc)
    };
    return fields;
}
