/*
 * Maps the columns of a role skill record to its members.
 */
#include "base/table/RoleSkillTable_s.h"

#include "base/table/XmlFieldList.h"

const XmlFieldList<RoleSkillTable_s>& RoleSkillTable_s::Fields() {
    using T = RoleSkillTable_s;
    // practice_points is read as text although it holds costs, so code that needs the numbers has
    // to split it; max_level, role_lv_req and effect arrive as integers.
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        TextField("name", &T::name),
        IntField("type", &T::type),
        IntField("max_level", &T::max_level),
        TextField("practice_points", &T::practice_points),
        IntField("role_lv_req", &T::role_lv_req),
        IntField("effect", &T::effect),
        TextField("description", &T::description)
    };
    return fields;
}
