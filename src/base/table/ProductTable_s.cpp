/*
 * Maps the columns of a shop product to its members. Numbers and texts go straight into a member,
 * while the role requirement is split into a vector of integers by a small function stored in the
 * list.
 */
#include "base/table/ProductTable_s.h"

#include "base/table/StringParsing.h"
#include "base/table/XmlFieldList.h"

const XmlFieldList<ProductTable_s>& ProductTable_s::Fields() {
    using T = ProductTable_s;
    // ListField is given T explicitly because its arguments, a name and a lambda, do not name the
    // record type as a member pointer does. A text of "1,20" is split at the comma into 1 and 20,
    // one kind and threshold pair.
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        TextField("name", &T::name),
        IntField("type", &T::type),
        IntField("price_type", &T::price_type),
        IntField("price", &T::price),
        IntField("discount_price", &T::discount_price),
        ListField<T>("limit_role_attr", [](T& r, const std::string& text) { StringToIntVec(text, ',', r.limit_role_attr); }),
        IntField("limit_time_type", &T::limit_time_type),
        TextField("limit_begin_time", &T::limit_begin_time),
        TextField("limit_end_time", &T::limit_end_time),
        IntField("limit_num", &T::limit_num),
        IntField("goods_id", &T::goods_id),
        IntField("goods_stacks", &T::goods_stacks),
        TextField("resource", &T::resource),
        TextField("description", &T::description)
    };
    return fields;
}
