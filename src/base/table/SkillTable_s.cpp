/*
 * Maps the columns of a skill record to its members, from learning requirements through battle
 * effect to animation, sound and icon. The one list is shared by reference among callers of
 * Fields().
 */
#include "base/table/SkillTable_s.h"

#include "base/table/XmlFieldList.h"

const XmlFieldList<SkillTable_s>& SkillTable_s::Fields() {
    using T = SkillTable_s;
    // add, del and passive_skill_activated_condition are stored as unparsed text, so their format
    // is not checked at this point. A new column needs a member with a default in the struct and
    // an entry here; without the entry the member would keep its default.
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        TextField("name", &T::name),
        IntField("star", &T::star),
        IntField("level", &T::level),
        IntField("up", &T::up),
        IntField("need_lv", &T::need_lv),
        IntField("need_gold", &T::need_gold),
        IntField("job", &T::job),
        IntField("race", &T::race),
        IntField("type", &T::type),
        IntField("target", &T::target),
        IntField("mode", &T::mode),
        IntField("harm", &T::harm),
        IntField("state", &T::state),
        IntField("state_own", &T::state_own),
        IntField("state_mode", &T::state_mode),
        TextField("add", &T::add),
        TextField("del", &T::del),
        TextField("buff_ani", &T::buff_ani),
        TextField("passive_skill_activated_condition", &T::passive_skill_activated_condition),
        IntField("round", &T::round),
        IntField("cooltime", &T::cooltime),
        TextField("ani", &T::ani),
        IntField("case_type", &T::case_type),
        TextField("action", &T::action),
        IntField("sound", &T::sound),
        IntField("ratio", &T::ratio),
        TextField("resource", &T::resource),
        TextField("desc", &T::desc)
    };
    return fields;
}
