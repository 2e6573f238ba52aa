/*
 * Binds a dialog line to its members; nextid is taken as a plain number and is not checked here
 * against other lines.
 */
#include "base/table/DialogTable_s.h"

#include "base/table/XmlFieldList.h"

const XmlFieldList<DialogTable_s>& DialogTable_s::Fields() {
    using T = DialogTable_s;
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        IntField("dir", &T::dir),
        TextField("name", &T::name),
        TextField("icon", &T::icon),
        IntField("nextid", &T::nextid),
        TextField("context", &T::context)
    };
    return fields;
}
