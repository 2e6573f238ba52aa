/*
 * Maps the columns of a monster record to its members, covering battle attributes, skills, place
 * in a wave and display data. The list is built once, inside Fields(), and handed out by
 * reference.
 */
#include "base/table/MonsterTable_s.h"

#include "base/table/XmlFieldList.h"

const XmlFieldList<MonsterTable_s>& MonsterTable_s::Fields() {
    using T = MonsterTable_s;
    // pet_id has no entry, so filling a record through this list leaves it at its initial 0.
    // Nearly all the entries are integers, so a name paired with the wrong member would still
    // compile and put the value in another attribute.
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        IntField("level", &T::level),
        IntField("hp", &T::hp),
        IntField("wgqd", &T::wgqd),
        IntField("ngqd", &T::ngqd),
        IntField("wfhj", &T::wfhj),
        IntField("nfkx", &T::nfkx),
        IntField("wgbj", &T::wgbj),
        IntField("ngbj", &T::ngbj),
        IntField("mz", &T::mz),
        IntField("sb", &T::sb),
        IntField("wbcf", &T::wbcf),
        IntField("nbcf", &T::nbcf),
        IntField("gdcf", &T::gdcf),
        IntField("skill1", &T::skill1),
        IntField("skill2", &T::skill2),
        IntField("skill3", &T::skill3),
        IntField("skill4", &T::skill4),
        IntField("skill5", &T::skill5),
        IntField("chapter_id", &T::chapter_id),
        IntField("wave", &T::wave),
        IntField("pos", &T::pos),
        TextField("resource", &T::resource),
        IntField("dist", &T::dist),
        TextField("normal_ani", &T::normal_ani),
        IntField("normal_case_type", &T::normal_case_type),
        IntField("interval_time", &T::interval_time)
    };
    return fields;
}
