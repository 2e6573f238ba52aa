/*
 * Maps the columns of an assistant panel entry to its members: two numbers, then the button, title
 * and answer texts.
 */
#include "base/table/SmallHelperTable_s.h"

#include "base/table/XmlFieldList.h"

const XmlFieldList<SmallHelperTable_s>& SmallHelperTable_s::Fields() {
    using T = SmallHelperTable_s;
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        IntField("type", &T::type),
        TextField("button", &T::button),
        TextField("name", &T::name),
        TextField("description", &T::description)
    };
    return fields;
}
