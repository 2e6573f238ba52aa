/*
 * Binds six integers and five texts of an equipment row. The base attributes and the pet job list
 * stay as raw text, so code that needs single values from them has to split the text itself.
 */
#include "base/table/EquipmentTable_s.h"

#include "base/table/XmlFieldList.h"

const XmlFieldList<EquipmentTable_s>& EquipmentTable_s::Fields() {
    using T = EquipmentTable_s;
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        TextField("name", &T::name),
        IntField("type", &T::type),
        IntField("init_grade", &T::init_grade),
        IntField("init_class", &T::init_class),
        IntField("max_grade", &T::max_grade),
        IntField("equipment_color", &T::equipment_color),
        TextField("base_attr_val", &T::base_attr_val),
        TextField("require_pet_job", &T::require_pet_job),
        TextField("resource", &T::resource),
        TextField("description", &T::description)
    };
    return fields;
}
