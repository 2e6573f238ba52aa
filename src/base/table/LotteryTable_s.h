#pragma once
// One kind of card draw. Table "lottery", file "data/xml/lottery.xml"; key `id`.
#include <string>

template <class T>
class XmlFieldList;

struct LotteryTable_s {
    int id = 0;             // draw kind id
    int type = 0;           // draw type
    int draw_count = 0;     // cards drawn at once
    int cooldown_time = 0;  // time between free draws
    int free_max = 0;       // free draws allowed
    int price = 0;          // price of a paid draw

    // The fields in the order they are read from the file.
    static const XmlFieldList<LotteryTable_s>& Fields();
};
