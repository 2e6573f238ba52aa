/*
 * Binds a row's integer id and its two name halves, kept as separate texts, to the struct's
 * members.
 */
#include "base/table/ActorNameTable_s.h"

#include "base/table/XmlFieldList.h"

const XmlFieldList<ActorNameTable_s>& ActorNameTable_s::Fields() {
    using T = ActorNameTable_s;
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        TextField("first_name", &T::first_name),
        TextField("second_name", &T::second_name)
    };
    return fields;
}
