/*
 * Binds three integers and then three texts; each entry names its own member, so the list need not
 * follow the order of the struct's declarations.
 */
#include "base/table/ConstellationTable_s.h"

#include "base/table/XmlFieldList.h"

const XmlFieldList<ConstellationTable_s>& ConstellationTable_s::Fields() {
    using T = ConstellationTable_s;
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        IntField("max_reset", &T::max_reset),
        IntField("open_week_date", &T::open_week_date),
        TextField("description", &T::description),
        TextField("name", &T::name),
        TextField("resource", &T::resource)
    };
    return fields;
}
