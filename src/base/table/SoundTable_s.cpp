/*
 * Maps the two columns of a sound record, its id and its path, to their members.
 */
#include "base/table/SoundTable_s.h"

#include "base/table/XmlFieldList.h"

const XmlFieldList<SoundTable_s>& SoundTable_s::Fields() {
    using T = SoundTable_s;
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        TextField("path", &T::path)
    };
    return fields;
}
