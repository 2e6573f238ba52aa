#pragma once
// A chapter of the star sky. Table "star_chapter", file "data/xml/star_chapter.xml"; key `id`.
#include <string>

template <class T>
class XmlFieldList;

struct StarChapterTable_s {
    int id = 0;                    // star chapter id
    int constellation_id = 0;      // constellation it belongs to
    int pre_chapter_id = 0;        // star chapter to clear first
    int victory_max_everyday = 0;  // wins allowed per day
    int percentage = 0;            // percentage value
    int star_coin = 0;             // star coins for a win
    std::string bonus;             // reward entries separated by ";"
    int glory_star_coin = 0;       // star coins for a glory win
    std::string glory_bonus;       // glory reward entries separated by ";"
    std::string background;        // background picture name

    // The fields in the order they are read from the file.
    static const XmlFieldList<StarChapterTable_s>& Fields();
};
