/*
 * Binds three integers, the id and both rank bounds, and the reward list, which stays one unsplit
 * text.
 */
#include "base/table/Arena_Reward_Table_s.h"

#include "base/table/XmlFieldList.h"

const XmlFieldList<Arena_Reward_Table_s>& Arena_Reward_Table_s::Fields() {
    using T = Arena_Reward_Table_s;
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        IntField("min", &T::min),
        IntField("max", &T::max),
        TextField("reward", &T::reward)
    };
    return fields;
}
