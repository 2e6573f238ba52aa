/*
 * Binds six integers and three texts of a condition. The single value, the range and the value
 * list are all bound whatever cond_value_type holds, so picking the one that applies is left to
 * the code using the row.
 */
#include "base/table/GloryConditionTable_s.h"

#include "base/table/XmlFieldList.h"

const XmlFieldList<GloryConditionTable_s>& GloryConditionTable_s::Fields() {
    using T = GloryConditionTable_s;
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        IntField("cond_type", &T::cond_type),
        IntField("cond_value_type", &T::cond_value_type),
        IntField("cond_single_value", &T::cond_single_value),
        IntField("cond_range_lower_value", &T::cond_range_lower_value),
        IntField("cond_range_upper_value", &T::cond_range_upper_value),
        TextField("extra_require", &T::extra_require),
        TextField("cond_multi_value", &T::cond_multi_value),
        TextField("desc", &T::desc)
    };
    return fields;
}
