/*
 * Ties the names id, gift and des to members of a gift-code record; the reward text stays unsplit.
 */
#include "base/table/KeyGiftTable_s.h"

#include "base/table/XmlFieldList.h"

const XmlFieldList<KeyGiftTable_s>& KeyGiftTable_s::Fields() {
    using T = KeyGiftTable_s;
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        TextField("gift", &T::gift),
        TextField("des", &T::des)
    };
    return fields;
}
