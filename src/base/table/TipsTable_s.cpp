/*
 * Maps the two columns of a tip record, id and text, to their members.
 */
#include "base/table/TipsTable_s.h"

#include "base/table/XmlFieldList.h"

const XmlFieldList<TipsTable_s>& TipsTable_s::Fields() {
    using T = TipsTable_s;
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        TextField("text", &T::text)
    };
    return fields;
}
