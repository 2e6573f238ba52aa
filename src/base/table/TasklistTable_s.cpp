/*
 * Maps the columns of a task record to its members. Most values are copied as numbers or text, and
 * the display condition alone is turned into a vector of integers.
 */
#include "base/table/TasklistTable_s.h"

#include "base/table/StringParsing.h"
#include "base/table/XmlFieldList.h"

const XmlFieldList<TasklistTable_s>& TasklistTable_s::Fields() {
    using T = TasklistTable_s;
    // The lambda receives the record and the column's text, so it needs no capture; for "3,5" the
    // split at the comma gives 3 and 5. bonus and require remain whole texts.
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        TextField("name", &T::name),
        TextField("name_icon", &T::name_icon),
        TextField("icon", &T::icon),
        IntField("pre_task_id", &T::pre_task_id),
        IntField("type", &T::type),
        IntField("sub_type", &T::sub_type),
        ListField<T>("display_condition", [](T& r, const std::string& text) { StringToIntVec(text, ',', r.display_condition); }),
        TextField("description", &T::description),
        TextField("bonus", &T::bonus),
        TextField("require", &T::require),
        IntField("limit_time_type", &T::limit_time_type),
        TextField("limit_begin_time", &T::limit_begin_time),
        TextField("limit_end_time", &T::limit_end_time),
        TextField("link", &T::link)
    };
    return fields;
}
