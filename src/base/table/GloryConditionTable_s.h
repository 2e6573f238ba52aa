#pragma once
// The extra condition of a star chapter's glory win. Table "glory_condition", file "data/xml/glory_condition.xml"; key `id`.
#include <string>

template <class T>
class XmlFieldList;

struct GloryConditionTable_s {
    int id = 0;                      // condition id
    int cond_type = 0;               // which battle statistic is tested
    int cond_value_type = 0;         // which value field applies
    int cond_single_value = 0;       // the single value
    int cond_range_lower_value = 0;  // lower end of the range
    int cond_range_upper_value = 0;  // upper end of the range
    std::string extra_require;       // further requirement
    std::string cond_multi_value;    // list of values
    std::string desc;                // text shown on the star-chapter screen

    // The fields in the order they are read from the file.
    static const XmlFieldList<GloryConditionTable_s>& Fields();
};
