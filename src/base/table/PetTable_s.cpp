/*
 * Maps the columns of a pet record to its members, mixing numbers with names of pictures and
 * animations that stay plain text.
 */
#include "base/table/PetTable_s.h"

#include "base/table/XmlFieldList.h"

const XmlFieldList<PetTable_s>& PetTable_s::Fields() {
    using T = PetTable_s;
    // The struct declares job before race while the list has race first. Each entry carries its
    // own member pointer, so both values still reach the right member.
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        TextField("name", &T::name),
        IntField("res_portrait", &T::res_portrait),
        IntField("res_name", &T::res_name),
        IntField("init", &T::init),
        IntField("race", &T::race),
        IntField("job", &T::job),
        IntField("level", &T::level),
        IntField("star", &T::star),
        IntField("type", &T::type),
        IntField("dist", &T::dist),
        TextField("normal_ani", &T::normal_ani),
        IntField("normal_case_type", &T::normal_case_type),
        IntField("res_name", &T::res_name),
        TextField("resource", &T::resource),
        TextField("desc", &T::desc)
    };
    return fields;
}
