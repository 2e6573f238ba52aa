/*
 * Maps the columns of a star chapter record to its members, with the ordinary and glory rewards in
 * separate fields.
 */
#include "base/table/StarChapterTable_s.h"

#include "base/table/XmlFieldList.h"

const XmlFieldList<StarChapterTable_s>& StarChapterTable_s::Fields() {
    using T = StarChapterTable_s;
    // The coins are integers, while bonus and glory_bonus keep their whole entry list as one text,
    // left for the user of the record to split.
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        IntField("constellation_id", &T::constellation_id),
        IntField("pre_chapter_id", &T::pre_chapter_id),
        IntField("victory_max_everyday", &T::victory_max_everyday),
        IntField("percentage", &T::percentage),
        IntField("star_coin", &T::star_coin),
        IntField("glory_star_coin", &T::glory_star_coin),
        TextField("bonus", &T::bonus),
        TextField("glory_bonus", &T::glory_bonus),
        TextField("background", &T::background)
    };
    return fields;
}
