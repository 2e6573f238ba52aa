/*
 * Maps the columns of a market entry, all integers, to its members.
 */
#include "base/table/TradeMarketTable_s.h"

#include "base/table/XmlFieldList.h"

const XmlFieldList<TradeMarketTable_s>& TradeMarketTable_s::Fields() {
    using T = TradeMarketTable_s;
    // sys_id has meaning only together with type: with sys_id 20, type 0 names equipment 20 and
    // type 1 names goods 20.
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        IntField("type", &T::type),
        IntField("tag", &T::tag),
        IntField("sys_id", &T::sys_id),
        IntField("type_price", &T::type_price),
        IntField("base_price", &T::base_price),
        IntField("buy_stop", &T::buy_stop),
        IntField("buy_open", &T::buy_open),
        IntField("buy_limit", &T::buy_limit),
        IntField("sell_limit", &T::sell_limit)
    };
    return fields;
}
