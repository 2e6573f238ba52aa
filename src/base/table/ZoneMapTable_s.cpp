/*
 * Maps the columns of a chapter record to its members: its place in a world map, its cost, its
 * pictures and its rewards.
 */
#include "base/table/ZoneMapTable_s.h"

#include "base/table/XmlFieldList.h"

const XmlFieldList<ZoneMapTable_s>& ZoneMapTable_s::Fields() {
    using T = ZoneMapTable_s;
    // background is an integer while pic is text, so the two need different field kinds. item_list
    // and single_goods_list are stored as unsplit text.
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        TextField("name", &T::name),
        IntField("instance_id", &T::instance_id),
        IntField("energy_consume", &T::energy_consume),
        IntField("map_mode", &T::map_mode),
        IntField("nextid", &T::nextid),
        TextField("pic", &T::pic),
        IntField("background", &T::background),
        IntField("fighting", &T::fighting),
        IntField("exp", &T::exp),
        IntField("gold", &T::gold),
        IntField("anima", &T::anima),
        TextField("item_list", &T::item_list),
        TextField("single_goods_list", &T::single_goods_list)
    };
    return fields;
}
