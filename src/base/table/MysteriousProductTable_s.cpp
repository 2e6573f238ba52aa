/*
 * Maps the columns of a merchant or arena exchange product to its members.
 */
#include "base/table/MysteriousProductTable_s.h"

#include "base/table/XmlFieldList.h"

const XmlFieldList<MysteriousProductTable_s>& MysteriousProductTable_s::Fields() {
    using T = MysteriousProductTable_s;
    // limit_role_attr is a text field here, so the record holds it unsplit, unlike the member of
    // that name in ProductTable_s, which is a vector of numbers.
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        IntField("type", &T::type),
        IntField("price_type", &T::price_type),
        IntField("price", &T::price),
        IntField("limit_num", &T::limit_num),
        TextField("limit_role_attr", &T::limit_role_attr),
        TextField("content", &T::content)
    };
    return fields;
}
