/*
 * Binds a fusion recipe and flattens its two-level material text into one vector, so "1,2;3,4"
 * becomes 1, 2, 3, 4 and the borders between entries are lost.
 */
#include "base/table/FyscombineTable_s.h"

#include "base/table/StringParsing.h"
#include "base/table/XmlFieldList.h"

const XmlFieldList<FyscombineTable_s>& FyscombineTable_s::Fields() {
    using T = FyscombineTable_s;
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        ListField<T>("material", [](T& r, const std::string& text) {
            // Every number of every ";" entry, in order; an empty entry gives one 0.
            std::vector<std::string> entries;
            StringToStringVec(text, ';', &entries);
            std::vector<int> numbers;
            for (const std::string& entry : entries) {
                // The vector is reused for each entry, so this relies on StringToIntVec replacing
                // the old content.
                StringToIntVec(entry, ',', numbers);
                r.material.insert(r.material.end(), numbers.begin(), numbers.end());
            }
        }),
        TextField("desc", &T::desc)
    };
    return fields;
}
