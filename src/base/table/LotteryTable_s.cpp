/*
 * Lists the integer columns of a card draw record, each as a column name with the member it fills.
 */
#include "base/table/LotteryTable_s.h"

#include "base/table/XmlFieldList.h"

const XmlFieldList<LotteryTable_s>& LotteryTable_s::Fields() {
    using T = LotteryTable_s;
    // Here price comes before free_max, the reverse of the struct; the member pointers, not
    // declaration order, decide where a value goes.
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        IntField("type", &T::type),
        IntField("draw_count", &T::draw_count),
        IntField("cooldown_time", &T::cooldown_time),
        IntField("price", &T::price),
        IntField("free_max", &T::free_max)
    };
    return fields;
}
