/*
 * Binds a goods row to its members and turns its effect text into number triples. The field list
 * covers only the raw text; ParseEffect is a separate step that needs effect to be filled first.
 */
#include "base/table/GoodsTable_s.h"

#include "base/table/StringParsing.h"
#include "base/table/XmlFieldList.h"

const XmlFieldList<GoodsTable_s>& GoodsTable_s::Fields() {
    using T = GoodsTable_s;
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        TextField("name", &T::name),
        IntField("star", &T::star),
        IntField("type", &T::type),
        IntField("sub_type", &T::sub_type),
        IntField("max_level", &T::max_level),
        IntField("max_repeat_num", &T::max_repeat_num),
        IntField("require_role_level", &T::require_role_level),
        IntField("require_pet_race", &T::require_pet_race),
        IntField("require_pet_job", &T::require_pet_job),
        IntField("require_pet_star", &T::require_pet_star),
        TextField("resource", &T::resource),
        IntField("host_type", &T::host_type),
        IntField("useable", &T::useable),
        TextField("effect", &T::effect),
        TextField("description", &T::description)
    };
    return fields;
}

// Appends to effects without emptying it, so it should run once per row. From "1,2,3;4,5;6,7,8,9;"
// it adds {1,2,3} and {6,7,8}.
void GoodsTable_s::ParseEffect() {
    std::vector<std::string> pieces;
    StringToStringVec(effect, ';', &pieces);
    // A text ending with ";" leaves an empty last piece, which is no entry.
    if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
    std::vector<int> numbers;
    for (const std::string& piece : pieces) {
        StringToIntVec(piece, ',', numbers);
        // An entry with fewer than three numbers is skipped without a message, and numbers after
        // the third are ignored.
        if (numbers.size() < 3) continue;
        effects.push_back(goodsEffect{numbers[0], numbers[1], numbers[2]});
    }
}
