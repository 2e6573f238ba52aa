/*
 * Binds a starting choice's id, pet and gold as integers and its description as text.
 */
#include "base/table/BirthTable_s.h"

#include "base/table/XmlFieldList.h"

const XmlFieldList<BirthTable_s>& BirthTable_s::Fields() {
    using T = BirthTable_s;
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        IntField("pet_id", &T::pet_id),
        IntField("gold", &T::gold),
        TextField("desc", &T::desc)
    };
    return fields;
}
