/*
 * Binds the recipe id as an integer and gives material and result a converter each, which turns a
 * text such as "3,5" into the numbers 3 and 5.
 */
#include "base/table/CombinelistTable_s.h"

#include "base/table/StringParsing.h"
#include "base/table/XmlFieldList.h"

const XmlFieldList<CombinelistTable_s>& CombinelistTable_s::Fields() {
    using T = CombinelistTable_s;
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        ListField<T>("material", [](T& r, const std::string& text) { StringToIntVec(text, ',', r.material); }),
        ListField<T>("result", [](T& r, const std::string& text) { StringToIntVec(text, ',', r.result); })
    };
    return fields;
}
